// What the reader says, shown and announced: the canvas is named for what it shows, a hidden
// live region announces each utterance to a screen reader, and the Text view shows the current
// page, menu or help page as text (Hungarian, the content's language), its highlights strong.
'use strict';

(function () {
  const canvas = document.getElementById('screen');
  const live = document.getElementById('said');
  const view = document.getElementById('text');
  const head = document.getElementById('text-head');
  const body = document.getElementById('text-body');
  const toggle = document.getElementById('text-toggle');
  const say = qrxWords.say;
  // A screen reader is not flooded: a page of the reader holds some thirty lines, so only the
  // console's longer texts are ever cut, with a word that the rest is in the Text view.
  const liveLines = 40, liveChars = 4000;
  const menuNames = {}; // a menu's name, as said on entering it
  const encoder = new TextEncoder(), decoder = new TextDecoder();

  // The words of an utterance's text from byte `from` to byte `to` of its UTF-8.
  function piece(bytes, from, to) {
    return decoder.decode(bytes.subarray(from, to));
  }

  // Text with its marked stretches (pairs of UTF-8 byte offsets) as <strong>, from byte `start`.
  function fill(element, text, marked, start) {
    const bytes = encoder.encode(text);
    const parts = [];
    let at = start;
    for (let i = 0; i + 1 < marked.length; i += 2) {
      if (marked[i] < at || marked[i + 1] > bytes.length) continue;
      parts.push(piece(bytes, at, marked[i]));
      const strong = document.createElement('strong');
      strong.textContent = piece(bytes, marked[i], marked[i + 1]);
      parts.push(strong);
      at = marked[i + 1];
    }
    parts.push(piece(bytes, at, bytes.length));
    element.replaceChildren(...parts.filter((p) => p !== ''));
  }

  // A menu's utterance: the menu's name (said on entering it) and the row's words.
  function menuParts(u) {
    const at = u.title ? u.text.lastIndexOf(u.title) : -1;
    if (at > 0) menuNames[u.menu] = u.text.slice(0, at).trim();
    return { name: menuNames[u.menu] || '', row: at > 0 ? u.text.slice(at) : u.text };
  }

  function show(u) {
    if (u.kind === 'menu') {
      const m = menuParts(u);
      head.textContent = m.name;
      head.hidden = !m.name;
      const strong = document.createElement('strong');
      strong.textContent = u.title;
      const rest = m.row.startsWith(u.title) ? m.row.slice(u.title.length) : m.row;
      body.replaceChildren(...(u.title && rest !== m.row ? [strong, rest] : [m.row]));
      return m.name ? `${m.name} ${m.row}` : m.row;
    }
    // A page or the help page: its first line heads the lines.
    const cut = u.text.indexOf('\n');
    const first = cut < 0 ? u.text : u.text.slice(0, cut);
    head.textContent = first;
    head.hidden = false;
    if (cut < 0) body.replaceChildren();
    else fill(body, u.text, u.marked, encoder.encode(first).length + 1);
    view.scrollTop = 0;
    return first;
  }

  function announce(u) {
    const lines = u.text.split('\n');
    let kept = 0, chars = 0;
    while (kept < lines.length && kept < liveLines && chars + lines[kept].length <= liveChars) {
      chars += lines[kept++].length + 1;
    }
    const words = document.createElement('p');
    words.lang = 'hu';
    words.textContent = lines.slice(0, kept).join('\n');
    const parts = [words];
    if (kept < lines.length) {
      const more = document.createElement('p');
      more.textContent = say('more');
      parts.push(more);
    }
    // A new node each time, so that the same words said again are announced again.
    live.replaceChildren(...parts);
  }

  qrxPage.hearers.push((u) => {
    // The console panel is a live log of its own; a notice is announced alone.
    if (u.kind !== 'console') announce(u);
    if (u.kind !== 'menu' && u.kind !== 'page' && u.kind !== 'help') return;
    const label = show(u);
    canvas.setAttribute('aria-label', label);
    canvas.lang = 'hu';
  });

  toggle.addEventListener('click', () => {
    const open = view.hidden;
    view.hidden = !open;
    toggle.setAttribute('aria-pressed', String(open));
    qrxLayout.fit();
    qrxPage.backToReader();
  });
})();
