// The page's side of the browser build (linked in front of paperdoll.js with --pre-js).
// index.html sets up window.Module (the loading page, the query as the command line) before this
// runs; here: the player's folder in the browser's storage, the rest of the atlas pages after
// start, what the game asks of the page (Module.pdPage), and window.paperdoll for tests.

(function () {
  var page = Module.pdPage = Module.pdPage || {};
  page.downloads = [];   // names handed to the browser as downloads, in order
  page.opened = [];      // links opened
  page.shares = [];      // files handed to the share sheet
  page.consoleLines = 0;

  // --- the player's folder: IndexedDB through Emscripten's file system ----------------------
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('pd-storage');
    FS.syncfs(true, function (err) {
      if (err) console.error('storage: this browser keeps no save for the game (' + (err.message || err) + ')');
      page.storageLoaded = !err;
      removeRunDependency('pd-storage');
    });
  });

  // --- the page hidden or closing: the game pauses and its save is stored at once -----------
  document.addEventListener('visibilitychange', function () {
    if (Module._pd_web_visibility) Module._pd_web_visibility(document.hidden ? 1 : 0);
  });
  window.addEventListener('pagehide', function () {
    if (Module._pd_web_page_closing) Module._pd_web_page_closing();
  });

  // --- the remaining atlas pages, fetched once the game runs ---------------------------------
  function loadPages() {
    if (page.pagesRequested) return;
    page.pagesRequested = true;
    var previous = Module.monitorRunDependencies;
    Module.monitorRunDependencies = function (left) {
      if (previous) previous(left);
      if (left === 0 && page.pagesRequested && !page.pagesArrived) {
        page.pagesArrived = true;
        Module._pd_web_pages_arrived();
        if (page.onPagesArrived) page.onPagesArrived();
      }
    };
    var s = document.createElement('script');
    s.src = 'paperdoll-pages.js';
    s.onerror = function () { console.error('the game\'s pictures could not be fetched; reload the page'); };
    document.body.appendChild(s);
  }

  // --- what the game asks of the page ----------------------------------------------------------
  page.console = function (level, line) {
    page.consoleLines++;
    (console[level] || console.log).call(console, line);
  };

  page.download = function (name, type, bytes) {
    try {
      var url = URL.createObjectURL(new Blob([bytes], { type: type }));
      var a = document.createElement('a');
      a.href = url;
      a.download = name;
      a.style.display = 'none';
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 30000);
      page.downloads.push(name);
      return true;
    } catch (e) {
      console.error('download of ' + name + ' failed: ' + e);
      return false;
    }
  };

  page.shareFile = function (name, type, bytes) {
    var file;
    try { file = new File([bytes], name, { type: type }); } catch (e) { file = null; }
    if (file && navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
      page.shares.push(name);
      navigator.share({ files: [file], title: document.title }).catch(function (e) {
        // A player who closes the sheet has decided; a browser that refuses gets the download.
        if (e && e.name !== 'AbortError') page.download(name, type, bytes);
      });
      return true;
    }
    return page.download(name, type, bytes);
  };

  page.openLink = function (url, newTab) {
    page.opened.push(url);
    try {
      if (newTab) {
        window.open(url, '_blank', 'noopener');
      } else {
        var a = document.createElement('a');
        a.href = url;
        a.rel = 'noopener';
        a.style.display = 'none';
        document.body.appendChild(a);
        a.click();
        a.remove();
      }
      return true;
    } catch (e) {
      console.error('opening ' + url + ' failed: ' + e);
      return false;
    }
  };

  // HTTP GETs for the game's services (FetchHttpClient): kind 0 an answer, 1 unreachable,
  // 2 timeout, 3 too large.
  page.fetch = function (id, url, timeoutMs, maxBytes) {
    var ctrl = typeof AbortController !== 'undefined' ? new AbortController() : null;
    var timedOut = false, answered = false;
    var timer = setTimeout(function () { timedOut = true; if (ctrl) ctrl.abort(); }, Math.max(1, timeoutMs));
    function answer(kind, status, bytes, error, retryAfter) {
      if (answered) return;
      answered = true;
      clearTimeout(timer);
      var n = bytes ? bytes.length : 0, ptr = n ? _malloc(n) : 0;
      if (n) HEAPU8.set(bytes, ptr);
      var text = error || '', elen = lengthBytesUTF8(text) + 1, eptr = _malloc(elen);
      stringToUTF8(text, eptr, elen);
      Module._pd_web_fetch_done(id, kind, status, ptr, n, eptr, retryAfter);
      if (ptr) _free(ptr);
      _free(eptr);
    }
    fetch(url, { signal: ctrl ? ctrl.signal : undefined, credentials: 'omit', cache: 'no-store' }).then(function (res) {
      var ra = res.headers.get('Retry-After');
      var retry = ra !== null && /^\d+$/.test(ra.trim()) ? +ra : -1;
      return res.arrayBuffer().then(function (buf) {
        if (buf.byteLength > maxBytes) answer(3, res.status, null, 'the answer is larger than ' + maxBytes + ' bytes', -1);
        else answer(0, res.status, new Uint8Array(buf), '', retry);
      });
    }).catch(function (e) {
      answer(timedOut ? 2 : 1, 0, null, timedOut ? 'no answer in time' : String((e && e.message) || e), -1);
    });
  };

  // The notch and rounded corners, in CSS pixels: left, top, right, bottom.
  page.safeInset = function (i) {
    var probe = document.getElementById('pd-safe-area');
    if (!probe) return 0;
    var cs = getComputedStyle(probe);
    var v = [cs.paddingLeft, cs.paddingTop, cs.paddingRight, cs.paddingBottom][i];
    return parseFloat(v) || 0;
  };

  // --- text entry: an invisible text box over the field keeps the focus while it is edited --
  var KEY = { Enter: 1, Backspace: 2, Escape: 3, ArrowLeft: 4, ArrowRight: 5, Delete: 6, Tab: 7 };
  var SENTINEL = ' ';  // keeps one character in the box so a phone's backspace has one to delete
  var box = null, composing = false, wanted = false;
  function sendText(text, editing) {
    if (!text && !editing) return;
    var len = lengthBytesUTF8(text) + 1, ptr = _malloc(len);
    stringToUTF8(text, ptr, len);
    Module._pd_web_text(ptr, editing ? 1 : 0);
    _free(ptr);
  }
  function reset() {
    box.value = SENTINEL;
    try { box.setSelectionRange(SENTINEL.length, SENTINEL.length); } catch (e) { /* not focused */ }
  }
  function textBox() {
    if (box) return box;
    box = document.getElementById('pd-text');
    box.addEventListener('keydown', function (e) {
      e.stopPropagation();  // the game's keys arrive from here only
      if (composing) return;
      var k = KEY[e.key];
      if (k && e.key !== 'Backspace') {
        e.preventDefault();
        Module._pd_web_key(k);
      }
    });
    box.addEventListener('keyup', function (e) { e.stopPropagation(); });
    box.addEventListener('keypress', function (e) { e.stopPropagation(); });
    box.addEventListener('compositionstart', function () { composing = true; });
    box.addEventListener('compositionupdate', function (e) { sendText(e.data || '', true); });
    box.addEventListener('compositionend', function (e) {
      composing = false;
      sendText('', true);
      sendText(e.data || '', false);
      reset();
    });
    box.addEventListener('input', function (e) {
      if (composing || e.isComposing) return;
      var v = box.value;
      if (v.length < SENTINEL.length || (e.inputType && e.inputType.indexOf('delete') === 0)) {
        Module._pd_web_key(KEY.Backspace);
      } else {
        sendText(v.indexOf(SENTINEL) === 0 ? v.slice(SENTINEL.length) : v, false);
      }
      reset();
    });
    box.addEventListener('blur', function () {
      // A tap on the game keeps editing (the game decides when it ends).
      if (wanted) setTimeout(function () { if (wanted) box.focus({ preventScroll: true }); }, 0);
    });
    return box;
  }
  page.textStart = function (x, y, w, h) {
    var b = textBox(), canvas = Module.canvas, r = canvas.getBoundingClientRect();
    var sx = r.width / (canvas.width || 1), sy = r.height / (canvas.height || 1);
    b.style.left = (r.left + x * sx) + 'px';
    b.style.top = (r.top + y * sy) + 'px';
    b.style.width = Math.max(8, w * sx) + 'px';
    b.style.height = Math.max(8, h * sy) + 'px';
    b.style.display = 'block';
    wanted = true;
    reset();
    b.focus({ preventScroll: true });
  };
  page.textStop = function () {
    wanted = false;
    if (!box) return;
    box.blur();
    box.style.display = 'none';
  };
  // A phone shows its keyboard only for a focus given during a tap: the tap that started the
  // editing gives it again.
  window.addEventListener('pointerup', function () {
    if (wanted && box && document.activeElement !== box) box.focus({ preventScroll: true });
  }, true);

  // --- notices over the game ---------------------------------------------------------------------
  page.waiting = function (show) {
    var w = document.getElementById('pd-waiting');
    if (w) w.style.display = show ? 'flex' : 'none';
  };
  page.started = function () {
    page.startedAt = performance.now();
    if (Module.pdLoading) Module.pdLoading.done();
    loadPages();
  };
  page.stopped = function (message) {
    if (Module.pdLoading) Module.pdLoading.fail(message);
  };

  // --- window.paperdoll: the driver (with ?driver) and the page's figures for tests -------------
  var ready = {};
  var readyPromise = new Promise(function (resolve) { ready.resolve = resolve; });
  page.driverReady = function () { ready.resolve(true); };
  window.paperdoll = {
    ready: readyPromise,
    // One request (object or JSON text) -> its answer object (docs/driver.md).
    driver: function (request) {
      var line = typeof request === 'string' ? request : JSON.stringify(request);
      return JSON.parse(Module.ccall('pd_web_driver', 'string', ['string'], [line]));
    },
    status: function () {
      var s = Module._pd_web_status ? JSON.parse(Module.ccall('pd_web_status', 'string', [], [])) : {};
      s.pagesArrived = !!page.pagesArrived;
      s.startedAt = page.startedAt || 0;
      s.downloads = page.downloads.slice();
      s.opened = page.opened.slice();
      s.shares = page.shares.slice();
      return s;
    },
    // A driver screenshot as a data: URL (the game's own rendering of the screen).
    screenshot: function () {
      var a = window.paperdoll.driver({ cmd: 'screenshot', file: '/tmp/driver-shot.png' });
      if (!a.ok) return a;
      var bytes = FS.readFile('/tmp/driver-shot.png');
      var s = '';
      for (var i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return { ok: true, width: a.width, height: a.height, png: 'data:image/png;base64,' + btoa(s) };
    }
  };
})();
