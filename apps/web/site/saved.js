// The notice of a saved text: the reader's file, in its own code page, has gone to the
// downloads; a control offers the same text as UTF-8, as `qrx09-tool text` converts it.
'use strict';

(function () {
  const words = {
    en: {
      saved: '%s is saved as the reader writes it, in its own code page (CP437 with the ' +
        'Hungarian letters).',
      utf8: 'Save %s as UTF-8',
      close: 'Close',
    },
    hu: {
      saved: 'A(z) %s úgy mentve, ahogy az olvasó írja, a saját kódlapján (CP437 a magyar ' +
        'betűkkel).',
      utf8: '%s mentése UTF-8-ként',
      close: 'Bezárás',
    },
  };
  function say(key) {
    const lang = (document.documentElement.lang || 'en').slice(0, 2);
    return (words[lang] || words.en)[key];
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  let notice = null;
  // `name` is the saved file's (QRX#9_3.txt), `utf8` its text as UTF-8. The UTF-8 copy is
  // named after it: QRX#9_3.utf-8.txt.
  function offer(name, utf8) {
    if (notice) notice.remove();
    const utf8Name = name.replace(/\.txt$/i, '') + '.utf-8.txt';
    const text = document.createElement('span');
    text.textContent = say('saved').replace('%s', name) + ' ';
    const convert = document.createElement('button');
    convert.type = 'button';
    convert.id = 'saved-utf8';
    convert.textContent = say('utf8').replace('%s', name);
    convert.addEventListener('click', () => {
      download(new Blob([utf8], { type: 'text/plain;charset=utf-8' }), utf8Name);
      window.qrxSaved.saves.push(utf8Name);
    });
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = '×';
    close.setAttribute('aria-label', say('close'));
    close.addEventListener('click', () => {
      notice.remove();
      notice = null;
    });
    notice = document.createElement('p');
    notice.id = 'saved-notice';
    notice.setAttribute('role', 'status');
    notice.append(text, convert, ' ', close);
    document.body.appendChild(notice);
  }

  window.qrxSaved = { download, offer, saves: [] };
})();
