// JavaScript the game's C++ calls (see src/web/main.cpp).
mergeInto(LibraryManager.library, {
  // SDL's audio resumes the page's audio context on the first click through these runtime
  // helpers, which the linker drops unless something names them.
  ct_web_keep_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  ct_web_keep_runtime: function () {},
});
