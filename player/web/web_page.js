// The page's side of the player, run before it starts: the IndexedDB folder
// that keeps the player's files, filled before main runs and written through
// after each of the player's writes, and the hooks the page watches.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/saved');
  FS.mount(IDBFS, {}, '/saved');
  addRunDependency('vex-saved');
  FS.syncfs(true, function (error) {
    if (error) console.error('vex091: the saved files could not be read', error);
    removeRunDependency('vex-saved');
  });
});

// One write-through at a time; the writes made while one runs are taken by
// the next.  vexWriting() is true until all of them are in IndexedDB.
(function () {
  var running = false;
  var again = false;
  Module.vexWriting = function () { return running; };
  Module.vexWriteThrough = function () {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('vex091: the saved files could not be written', error);
      running = false;
      if (again) {
        again = false;
        Module.vexWriteThrough();
      }
    });
  };
})();

Module.vexStarted = Module.vexStarted || function () {};
Module.vexEnded = Module.vexEnded || function () {};
Module.vexFailed = Module.vexFailed || function () {};
