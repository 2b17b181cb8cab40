// Runs before the game inside countertop.js: the player's data folder on the site's storage,
// the page's address as the game's options, and the page's view of the game for its status
// line and tests (Module.ctPage).
var ctPage = {
  started: false,      // the first frame is about to be drawn
  startMs: 0,          // performance.now() then
  dataBefore: {},      // /data's files as the site's storage gave them back, path -> text
  flushes: 0,          // completed flushes of /data to the site's storage
  flushError: '',
  leaving: false,      // hidden or going: the game has saved for it
  // A question to the game, as the desktop's control interface takes it: {cmd: 'state'} or
  // {cmd: 'advise'}. The reply as an object.
  ask: function (cmd) {
    return JSON.parse(ccall('ct_web_ask', 'string', ['string'], [JSON.stringify(cmd)]));
  },
  state: function () {
    var reply = ctPage.ask({ cmd: 'state' });
    return reply.state || {};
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
  var synced = 0;  // when the last flush that worked began: files changed since need writing
  function flush() {
    var began = Date.now();
    FS.syncfs(false, function (err) {
      running = false;
      if (err) {
        ctPage.flushError = String(err);
        console.error('countertop: the data could not be saved: ' + err);
      } else {
        synced = began;
        ctPage.flushes++;
      }
      if (again) { again = false; Module.ctFlushData(); }
    });
  }
  Module.ctFlushData = function () {
    if (running) { again = true; return; }
    running = true;
    setTimeout(flush, 0);
  };
  // A page being closed gets no later turn of its loop for a flush's read, compare and write:
  // the files changed since the last flush go in one transaction, every request made before
  // this returns and the commit asked for at once. False when the storage is not open.
  Module.ctWriteDataNow = function () {
    var db = IDBFS.dbs['/data'];
    if (!db) return false;
    try {
      var tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = tx.objectStore(IDBFS.DB_STORE_NAME);
      var began = Date.now();
      tx.oncomplete = function () { synced = Math.max(synced, began); ctPage.flushes++; };
      tx.onerror = function (e) { ctPage.flushError = String(tx.error); e.preventDefault(); };
      IDBFS.getLocalSet({ mountpoint: '/data' }, function (err, local) {
        if (err) throw err;
        Object.keys(local.entries).forEach(function (path) {
          if (local.entries[path].timestamp.getTime() < synced) return;
          IDBFS.loadLocalEntry(path, function (err, entry) { if (!err) store.put(entry, path); });
        });
      });
      if (tx.commit) tx.commit();
      return true;
    } catch (e) {
      console.error('countertop: the data could not be saved: ' + e);
      return false;
    }
  };
})();

// A hidden tab is the browser's way of leaving the app (a closed tab, a closed browser and
// a phone switching away all hide the page first): the game saves as it does when a phone
// switches away, and its files go to the site's storage before the page can be torn down.
// pagehide covers the browsers that close a page without hiding it.
(function () {
  function leave() {
    if (!ctPage.started || ctPage.leaving) return;
    ctPage.leaving = true;
    Module._ct_web_focus(0);
    if (!Module.ctWriteDataNow()) Module.ctFlushData();
  }
  function back() {
    if (!ctPage.started || !ctPage.leaving) return;
    ctPage.leaving = false;
    Module._ct_web_focus(1);
  }
  if (typeof document === 'undefined') return;
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') leave(); else back();
  });
  window.addEventListener('pagehide', leave);
  window.addEventListener('pageshow', function (e) { if (e.persisted) back(); });
})();

Module.ctStarted = function () {
  ctPage.started = true;
  ctPage.startMs = performance.now();
  if (Module.onGameStarted) Module.onGameStarted(ctPage);
};
