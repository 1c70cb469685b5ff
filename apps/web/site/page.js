// The page around the reader: finds the content file, runs the reader on the web host, and
// gives the host the canvas, the DOM's keys, mouse and touches, the console panel and the saved
// texts, and hands what the reader says to whoever hears it (said.js, aloud.js, address.js).
// The words are words.js's, the canvas's place layout.js's.
'use strict';

(function () {
  const contentName = 'qrx#09.exe';
  const contentSize = 958962;
  const home = '/qrx'; // the reader's current directory, kept in IndexedDB

  const canvas = document.getElementById('screen');
  const reader = document.getElementById('reader');
  const panel = document.getElementById('console');
  const start = document.getElementById('start');
  const after = document.getElementById('after');
  const sizeNote = document.getElementById('size-note');
  const keyBar = document.getElementById('keys');
  const restart = document.getElementById('restart');
  const heading = document.getElementById('heading');
  const say = qrxWords.say;
  const { screenWidth, screenHeight } = qrxLayout;
  const context = canvas.getContext ? canvas.getContext('2d', { alpha: false }) : null;

  // KeyboardEvent.code to USB usage codes, for the host's table of extended keys.
  const usbCodes = {
    Enter: 40, Escape: 41, Backspace: 42, Tab: 43, Space: 44,
    Insert: 73, Home: 74, PageUp: 75, Delete: 76, End: 77, PageDown: 78,
    ArrowRight: 79, ArrowLeft: 80, ArrowDown: 81, ArrowUp: 82, NumpadEnter: 88,
    Numpad1: 89, Numpad2: 90, Numpad3: 91, Numpad4: 92, Numpad5: 93, Numpad6: 94,
    Numpad7: 95, Numpad8: 96, Numpad9: 97, Numpad0: 98, NumpadDecimal: 99,
  };
  for (let i = 0; i < 26; ++i) usbCodes['Key' + String.fromCharCode(65 + i)] = 4 + i;
  for (let i = 1; i <= 12; ++i) usbCodes['F' + i] = 57 + i;
  // Keys the reader answers whose browser meaning (scrolling, help) must not happen. Tab is
  // not among them: the reader does not use it, and it moves the focus out of the reader.
  const readerKeys = new Set(['F1', 'F10', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
    'PageUp', 'PageDown', 'Home', 'End', 'Backspace', 'Space', 'Enter', 'Escape',
    'NumpadEnter']);

  const events = [];
  let running = false;
  let frameDue = true;
  let decoder = new TextDecoder('utf-8');
  let waitsQuiet = 0;
  let sleeper = null; // wakes the reader's wait
  let sleeperWantsFrame = false;
  let sleepTimer = 0;

  function wakeReader() {
    if (!sleeper) return;
    const wake = sleeper;
    sleeper = null;
    clearTimeout(sleepTimer);
    wake();
  }

  // A NUL shows as a blank cell, as on the DOS text screen (the farewell screen ends in them).
  // The panel scrolls to its end once a frame, not once a byte: each scroll lays out the page.
  let scrollDue = false;
  function write(text) {
    panel.textContent += text.replace(/\0/g, ' ');
    if (scrollDue) return;
    scrollDue = true;
    requestAnimationFrame(() => {
      scrollDue = false;
      panel.scrollTop = panel.scrollHeight;
    });
  }

  function consoleBytes(bytes) {
    write(decoder.decode(bytes, { stream: true }));
  }

  function pushEvent(kind, a, b, c, x, y, button) {
    events.push([kind, a, b, c, x, y, button]);
    waitsQuiet = 0;
    wakeReader();
  }

  // The host's side of the page (src/platform/web/host.cpp).
  const page = {
    hasCanvas: () => context !== null,
    showScreen(shown) {
      const focused = readerHasFocus();
      canvas.hidden = reader.hidden = !shown;
      panel.hidden = shown;
      if (focused) (shown ? canvas : panel).focus();
      if (shown) frameDue = true;
      waitsQuiet = 0;
    },
    frameDue: () => frameDue,
    present(pointer) {
      const pixels = new Uint8ClampedArray(HEAPU8.buffer, pointer, screenWidth * screenHeight * 4);
      context.putImageData(new ImageData(pixels, screenWidth, screenHeight), 0, 0);
      page.presents.push(performance.now());
      frameDue = false;
      requestAnimationFrame(() => {
        frameDue = true;
        if (sleeperWantsFrame) wakeReader();
      });
    },
    nextEvent(out) {
      const e = events.shift();
      if (!e) return 0;
      HEAP32.set(e, out >> 2);
      return 1;
    },
    // The reader sleeps until input comes, `ms` pass, or (forFrame) a frame may be presented.
    sleep(ms, forFrame, wake) {
      if (events.length || (forFrame && frameDue)) {
        wake();
        return;
      }
      sleeper = wake;
      sleeperWantsFrame = forFrame;
      sleepTimer = setTimeout(wakeReader, ms);
    },
    waited(quiet) {
      waitsQuiet = quiet ? waitsQuiet + 1 : 0;
      // On the way to a place from a running reader: the first F10 only closed the help page.
      if (leaving && page.settled() && !canvas.hidden) feedKey({ code: 'F10', key: '' });
      if (arriving && page.settled()) holdView(false);
      // Once the main menu waits, the keys to the place the address names (they only join
      // the queue, so settled() is false from here until the reader has taken them).
      if (placeKeys && page.settled() && !canvas.hidden) {
        const keys = placeKeys;
        placeKeys = null;
        for (const code of keys) feedKey({ code, key: '' });
        arriving = heldFrame !== null;
      }
    },
    console: consoleBytes,
    // Each utterance, to each hearer in turn. A hearer only takes it in: the reader may be on
    // its way to a sleep, and must not be called from here.
    said(utterance) {
      for (const hear of page.hearers) hear(utterance);
    },
    hearers: [],
    // Called once the module is ready and before the reader first runs: the time to ask it.
    ready: [],
    // The focus back to the reader, if it runs (after a tool's button was used).
    backToReader() {
      if (running) (canvas.hidden ? panel : canvas).focus();
    },
    // For tests and benchmarks: whether the reader waits with nothing left to show or take.
    settled: () => running && events.length === 0 && waitsQuiet >= 3,
    presents: [],
    saves: [],
    state: 'loading',
  };
  window.qrxPage = page;

  // The reader takes the keys while it runs and has the focus (or nothing has).
  function readerHasFocus() {
    const a = document.activeElement;
    return a === canvas || a === panel || a === document.body || a === null;
  }

  // A key as the DOS console gives it, from the keyboard or from the bar of keys: `e` has the
  // fields of a KeyboardEvent that matter here. True when the reader took it.
  function feedKey(e) {
    const usb = usbCodes[e.code] || 0;
    const altGraph = e.getModifierState && e.getModifierState('AltGraph');
    const ctrl = e.ctrlKey && !altGraph;
    const chars = Array.from(e.key);
    const typed = chars.length === 1 && !(e.altKey && !altGraph) && !e.metaKey
      ? chars[0].codePointAt(0) : 0;
    const numLock = e.getModifierState && e.getModifierState('NumLock') ? 1 : 0;
    if (!usb && !typed) return false; // a modifier, a dead key: nothing for the console yet
    pushEvent(1, usb, numLock | (ctrl ? 2 : 0), typed, 0, 0, 0);
    return readerKeys.has(e.code) || (typed && !ctrl);
  }

  // Alt+Enter and Alt+F11 are the page's own.
  window.addEventListener('keydown', (e) => {
    if (e.altKey && (e.key === 'Enter' || e.code === 'F11')) {
      e.preventDefault();
      if (e.repeat) return;
      if (e.key === 'Enter') toggleFullScreen();
      else qrxLayout.toggleFill();
      return;
    }
    if (!running || e.code === 'Tab' || !readerHasFocus()) return;
    if (feedKey(e)) e.preventDefault();
  });

  // The bar's buttons are the keys they name; a tap on one leaves the focus where it was.
  keyBar.addEventListener('mousedown', (e) => e.preventDefault());
  for (const button of keyBar.querySelectorAll('button')) {
    const key = { code: button.dataset.code, key: button.dataset.key || button.dataset.code };
    button.addEventListener('click', () => {
      if (running) feedKey(key);
    });
  }

  // The mouse, through the CSS scale to screen coordinates.
  function screenPoint(e) {
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - r.left) * screenWidth / r.width);
    const y = Math.floor((e.clientY - r.top) * screenHeight / r.height);
    return [Math.min(screenWidth - 1, Math.max(0, x)), Math.min(screenHeight - 1, Math.max(0, y))];
  }
  const buttonOf = { 0: 0, 2: 1 };
  const held = new Set(); // the buttons pressed on the canvas
  canvas.addEventListener('mousemove', (e) => {
    if (running) pushEvent(2, 0, 0, 0, ...screenPoint(e), 0);
  });
  canvas.addEventListener('mousedown', (e) => {
    if (running && e.button in buttonOf) {
      e.preventDefault(); // no text selection, but the focus as a click gives it
      canvas.focus({ preventScroll: true });
      held.add(e.button);
      pushEvent(3, 0, 0, 0, ...screenPoint(e), buttonOf[e.button]);
    }
  });
  // The release of a press on the canvas counts anywhere, so that no press is left held; a
  // click elsewhere on the page (its buttons, the bar of keys) is none of the reader's.
  window.addEventListener('mouseup', (e) => {
    if (!held.delete(e.button)) return;
    if (running) pushEvent(4, 0, 0, 0, ...screenPoint(e), buttonOf[e.button]);
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // A horizontal swipe on the canvas turns the page: to the left the next one (Right), to the
  // right the one before (Left). A tap stays a click, from the mouse events the browser makes.
  const swipes = new Map();
  canvas.addEventListener('pointerdown', (e) => {
    if (e.pointerType !== 'mouse') swipes.set(e.pointerId, [e.clientX, e.clientY]);
  });
  canvas.addEventListener('pointercancel', (e) => swipes.delete(e.pointerId));
  canvas.addEventListener('pointerup', (e) => {
    const from = swipes.get(e.pointerId);
    swipes.delete(e.pointerId);
    if (!from || !running || canvas.hidden) return;
    const dx = e.clientX - from[0], dy = e.clientY - from[1];
    const far = Math.max(30, canvas.getBoundingClientRect().width / 10);
    if (Math.abs(dx) < far || Math.abs(dx) < 2 * Math.abs(dy)) return;
    feedKey({ code: dx < 0 ? 'ArrowRight' : 'ArrowLeft', key: '' });
  });

  // The bar of keys shows on touch screens while the reader runs.
  const coarse = window.matchMedia('(pointer: coarse)');
  function showKeyBar() {
    keyBar.hidden = !(running && coarse.matches);
    qrxLayout.fit();
  }
  coarse.addEventListener('change', showKeyBar);

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
  }
  // From the button the focus goes back to the reader, whose keys it came for.
  document.getElementById('full').addEventListener('click', () => {
    toggleFullScreen();
    page.backToReader();
  });

  // What `qrx09-tool check` says of a content file's size, or nothing when it is right.
  function sizeWords(name, size) {
    if (size === contentSize) return '';
    const off = size < contentSize ? (contentSize - size) + ' bytes are missing'
      : (size - contentSize) + ' bytes too many';
    return `${name}: the file is ${size} bytes long, but a content file is ${contentSize} bytes (${off})`;
  }

  function report(text) {
    if (canvas.hidden) panel.hidden = false;
    write(text + '\n');
  }

  // Saved texts: the folder goes to IndexedDB after each save and the file to the user, and
  // saved.js offers it in UTF-8 too.
  function offerSaved(path, utf8) {
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return; // the save failed and removed its file; the reader has said so
    }
    FS.syncfs(false, (err) => {
      if (err) report(say('notKept') + err);
    });
    const name = path.slice(path.lastIndexOf('/') + 1);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    page.saves.push(name);
    if (window.qrxSaved) window.qrxSaved.offer(name, utf8);
  }

  // The saved texts in the reader's folder, known by the reader's own rule. The wasm module is
  // asked only before a run and while the reader runs (a rename comes from it), never from a
  // callback while it sleeps in a wait, where a call into it would break the sleep.
  const savedPaths = new Set();
  function isSavedName(path) {
    const name = path.slice(path.lastIndexOf('/') + 1);
    return Module.ccall('web_is_saved_text_name', 'number', ['string'], [name]) !== 0;
  }

  function noteEarlierSaves() {
    for (const name of FS.readdir(home)) if (isSavedName(name)) savedPaths.add(home + '/' + name);
  }

  // A save is written under a temporary name and then renamed to its own: the rename is the
  // moment it is complete.
  function watchSaves() {
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.apply(this, arguments);
      if (isSavedName(to)) {
        const path = to.startsWith('/') ? to : FS.cwd() + '/' + to;
        savedPaths.add(path);
        const utf8 = Module.ccall('web_saved_text_utf8', 'string', ['string'], [path]);
        setTimeout(() => offerSaved(path, utf8), 0);
      }
      return result;
    };
  }

  // Only the saved texts are kept in IndexedDB: never the content file.
  function keepOnlySaves() {
    const idbfs = FS.filesystems.IDBFS;
    const localSet = idbfs.getLocalSet;
    idbfs.getLocalSet = function (mount, callback) {
      return localSet.call(this, mount, (err, set) => {
        if (set) for (const p of Object.keys(set.entries)) if (!savedPaths.has(p)) delete set.entries[p];
        callback(err, set);
      });
    };
  }

  // An address names a place: `#info-N` or `#article-N` the text in row N of the submenu's or
  // the main menu's table, `/P` its page P, `/help` the help page opened there. The reader gets
  // there from its main menu by its own keys; for a place that does not exist it stays on the
  // menu and the page says so.
  let placeKeys = null;
  const note = document.getElementById('note');
  function keysToPlace(hash) {
    const m = /^#(info|article)-(0|[1-9]\d*)(?:\/([1-9]\d*)(\/help)?)?$/.exec(hash);
    if (!m) return null;
    const info = m[1] === 'info' ? 1 : 0, row = Number(m[2]), pageNumber = Number(m[3] || 1);
    const downs = Module.ccall('web_downs_to_text', 'number', ['number', 'number'], [info, row]);
    if (downs < 0 || pageNumber > Module.ccall('web_text_pages', 'number', ['number', 'number'], [info, row])) {
      return null;
    }
    return [...(info ? ['Enter'] : []), ...Array(downs).fill('ArrowDown'), 'Enter',
      ...Array(pageNumber - 1).fill('ArrowRight'), ...(m[4] ? ['F1'] : [])];
  }
  function goToPlace() {
    let hash = location.hash;
    try {
      hash = decodeURIComponent(hash);
    } catch { /* shown as it is */ }
    if (hash === '' || hash === '#') return;
    placeKeys = keysToPlace(hash);
    if (!placeKeys) showNote(say('noPlace').replace('%s', hash));
  }
  function showNote(text) {
    note.textContent = text;
    note.hidden = !text;
    qrxLayout.fit();
  }
  window.addEventListener('keydown', () => { if (!note.hidden) showNote(''); });
  canvas.addEventListener('pointerdown', () => { if (!note.hidden) showNote(''); });

  // Takes the reader to the place an address names (search.js asks for a hit's), as opening
  // that address does: a running reader is ended first, by F10 as the user ends it, and the
  // keys are reckoned once it has ended (the module is never asked while the reader waits).
  let leaving = false, leavingFor = '', arriving = false, heldFrame = null;
  page.goTo = (hash) => {
    if (running) {
      leavingFor = hash;
      if (!leaving) {
        holdView(true);
        feedKey({ code: 'F10', key: '' });
      }
      leaving = true;
      return;
    }
    placeKeys = keysToPlace(hash);
    arriving = heldFrame !== null && !placeKeys; // no keys: the held frame goes at the menu
    run();
  };

  // Meanwhile the last frame stays in sight over the view, so that the farewell and the start
  // on the way do not flash by.
  function holdView(hold) {
    if (hold && !heldFrame && !canvas.hidden) {
      heldFrame = document.createElement('canvas');
      heldFrame.width = screenWidth;
      heldFrame.height = screenHeight;
      heldFrame.getContext('2d').drawImage(canvas, 0, 0);
      heldFrame.id = 'held-screen';
      heldFrame.setAttribute('aria-hidden', 'true');
      heldFrame.style.cssText = canvas.style.cssText;
      canvas.after(heldFrame);
    } else if (!hold && heldFrame) {
      heldFrame.remove();
      heldFrame = null;
      arriving = false;
    }
  }

  let runs = 0;
  function run() {
    if (runs++ === 0) goToPlace();
    panel.textContent = '';
    decoder = new TextDecoder('utf-8');
    after.hidden = true;
    panel.hidden = false;
    running = true;
    page.state = 'running';
    showKeyBar();
    panel.focus();
    Module.ccall('web_run', 'number', [], [], { async: true }).then((status) => {
      running = false;
      events.length = 0;
      write(decoder.decode());
      canvas.hidden = reader.hidden = true;
      panel.hidden = false;
      after.hidden = false;
      showKeyBar();
      restart.focus();
      page.state = 'ended';
      page.status = status;
      if (leaving) {
        leaving = false;
        page.goTo(leavingFor);
      }
    });
  }

  function begin(bytes, name) {
    start.hidden = true;
    page.issue = bytes; // for the search
    heading.classList.add('unseen');
    FS.writeFile(home + '/' + contentName, bytes);
    const note = sizeWords(name, bytes.length);
    if (note) {
      sizeNote.textContent = note;
      sizeNote.hidden = false;
      start.hidden = false;
      for (const el of start.querySelectorAll('p:not(#size-note), h1')) el.hidden = true;
    }
    run();
  }

  function offerStart() {
    page.state = 'start';
    start.hidden = false;
    heading.classList.remove('unseen');
    const pick = document.getElementById('pick');
    document.getElementById('open').addEventListener('click', () => pick.click());
    const fromFile = (file) => file.arrayBuffer().then((b) => begin(new Uint8Array(b), file.name));
    pick.addEventListener('change', () => { if (pick.files[0]) fromFile(pick.files[0]); });
    document.getElementById('sample').addEventListener('click', () => {
      fetch('sample/qrx%2309.exe').then((r) => {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.arrayBuffer();
      }).then((b) => begin(new Uint8Array(b), contentName), (e) => report(say('noSample') + e.message));
    });
    document.body.addEventListener('dragover', (e) => {
      e.preventDefault();
      document.body.classList.add('dropping');
    });
    document.body.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
    document.body.addEventListener('drop', (e) => {
      e.preventDefault();
      document.body.classList.remove('dropping');
      if (page.state === 'start' && e.dataTransfer.files[0]) fromFile(e.dataTransfer.files[0]);
    });
  }

  restart.addEventListener('click', run);

  window.Module = {
    noInitialRun: true,
    print: (line) => write(line + '\n'),
    printErr: (line) => write(line + '\n'),
    preRun: [() => {
      // Bytes of the C streams reach the panel as they are written.
      FS.init(null, (byte) => { if (byte !== null) consoleBytes(new Uint8Array([byte])); },
        (byte) => { if (byte !== null) consoleBytes(new Uint8Array([byte])); });
    }],
    onRuntimeInitialized() {
      for (const f of page.ready) f();
      watchSaves();
      keepOnlySaves();
      FS.mkdir(home);
      FS.mount(FS.filesystems.IDBFS, {}, home);
      FS.chdir(home);
      FS.syncfs(true, (err) => {
        if (err) report(say('notRead') + err);
        noteEarlierSaves();
        // An archive's own copy beside the page is read at once.
        fetch(contentName.replace('#', '%23')).then((r) => (r.ok ? r.arrayBuffer() : null))
          .catch(() => null)
          .then((b) => (b ? begin(new Uint8Array(b), contentName) : offerStart()));
      });
    },
  };

  qrxWords.apply(document);
  qrxLayout.fit();
  // Browsers load no WebAssembly module from file://: the page says so and what to do, and
  // the module's script, which comes next, takes its place in instantiating it, doing nothing.
  if (location.protocol === 'file:') {
    const why = document.getElementById('no-start');
    why.innerHTML = say('noFiles');
    why.hidden = false;
    heading.classList.remove('unseen');
    page.state = 'no-start';
    window.Module = { instantiateWasm: () => ({}) };
  }
})();
