// Runs before the game inside countertop.js: the player's data folder on the site's storage,
// the page's address as the game's options, and the page's view of the game for its status
// line and tests (Module.ctPage).
var ctPage = {
  started: false,      // the first frame is about to be drawn
  startMs: 0,          // performance.now() then
  dataBefore: {},      // /data's files as the site's storage gave them back, path -> text
  flushes: 0,          // completed flushes of /data to the site's storage
  flushError: '',
  state: function () {
    return JSON.parse(UTF8ToString(Module._ct_web_state()));
  },
  readData: function (path) {
    try { return FS.readFile('/data/' + path, { encoding: 'utf8' }); } catch (e) { return null; }
  },
};
Module.ctPage = ctPage;

Module.arguments = Module.arguments || [];
(function () {
  var query = new URLSearchParams(typeof location === 'undefined' ? '' : location.search);
  ['cdn', 'lang'].forEach(function (name) {
    var v = query.get(name);
    if (v) Module.arguments.push('--' + name, v);
  });
})();

function ctListData(dir, out) {
  FS.readdir(dir).forEach(function (name) {
    if (name === '.' || name === '..') return;
    var path = dir + '/' + name;
    if (FS.isDir(FS.stat(path).mode)) ctListData(path, out);
    else out[path.substring('/data/'.length)] = FS.readFile(path, { encoding: 'utf8' });
  });
  return out;
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('ct-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('countertop: the saved data could not be read: ' + err);
    ctPage.dataBefore = ctListData('/data', {});
    removeRunDependency('ct-data');
  });
});

// Several saves in one frame, or while a flush runs, make one more flush, not one each.
(function () {
  var running = false, again = false;
  Module.ctFlushData = function () {
    if (running) { again = true; return; }
    running = true;
    setTimeout(function () {
      FS.syncfs(false, function (err) {
        running = false;
        if (err) {
          ctPage.flushError = String(err);
          console.error('countertop: the data could not be saved: ' + err);
        } else {
          ctPage.flushes++;
        }
        if (again) { again = false; Module.ctFlushData(); }
      });
    }, 0);
  };
})();

Module.ctStarted = function () {
  ctPage.started = true;
  ctPage.startMs = performance.now();
  if (Module.onGameStarted) Module.onGameStarted(ctPage);
};
