// The address follows the reader: `#article-N` or `#info-N` (N the row in the menu's table, as
// the export names its texts), `/P` for page P past the first, `/P/help` for the help page
// opened there; on a menu the page's own address. It replaces the entry in the history rather
// than adding one per page. "Copy link" copies it.
'use strict';

(function () {
  const button = document.getElementById('copy');
  const note = document.getElementById('tools-note');
  const say = qrxWords.say;
  // For each menu, the table row of its k-th row that can be chosen (from 1) that opens a text.
  const tableRows = { main: [], info: [] };
  const placeName = { main: 'article', info: 'info' };

  qrxPage.ready.push(() => {
    for (const [menu, info] of [['main', 0], ['info', 1]]) {
      const rows = Module.ccall('web_menu_rows', 'number', ['number'], [info]);
      for (let row = 0; row < rows; ++row) {
        const downs = Module.ccall('web_downs_to_text', 'number', ['number', 'number'], [info, row]);
        if (downs >= 0) tableRows[menu][downs + 1] = row;
      }
    }
  });

  let marked = null; // the menu row marked last
  let place = ''; // the shown text's page, as an address

  function follow(hash) {
    if (hash === location.hash || (!hash && !location.hash)) return;
    history.replaceState(history.state, '', hash || location.pathname + location.search);
  }

  qrxPage.hearers.push((u) => {
    if (u.kind === 'menu') {
      marked = { menu: u.menu, row: u.row };
      place = '';
      follow('');
    } else if (u.kind === 'page') {
      const row = marked && tableRows[marked.menu] ? tableRows[marked.menu][marked.row] : undefined;
      if (row === undefined) return;
      place = `#${placeName[marked.menu]}-${row}/${u.page}`;
      follow(u.page > 1 ? place : place.slice(0, place.lastIndexOf('/')));
    } else if (u.kind === 'help' && place) {
      follow(place + '/help');
    }
  });

  function copied(ok, link) {
    note.removeAttribute('lang');
    note.textContent = say(ok ? 'copied' : 'notCopied').replace('%s', link);
    qrxPage.backToReader();
  }

  button.addEventListener('click', () => {
    const link = location.href;
    const fallback = () => {
      const field = document.createElement('textarea');
      field.value = link;
      field.setAttribute('aria-hidden', 'true');
      field.style.position = 'fixed';
      field.style.opacity = '0';
      document.body.appendChild(field);
      field.select();
      let ok = false;
      try {
        ok = document.execCommand('copy');
      } catch { /* said below */ }
      field.remove();
      copied(ok, link);
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(link).then(() => copied(true, link), fallback);
    } else {
      fallback();
    }
  });
})();
