// The page's own words in English and Hungarian. The language is `?lang=hu|en` when the
// address gives one, else the first of the browser's preferred languages that the page has,
// else English. Elements name their words by data-words (text), data-label (aria-label),
// data-roledescription (aria-roledescription) and data-title (title); the root element carries
// the language chosen.
'use strict';

(function () {
  const words = {
    en: {
      intro: 'This page reads the issue\'s content file, <code>qrx#09.exe</code>, in your ' +
        'browser; nothing is sent anywhere.',
      open: 'Open your copy…',
      orDrop: 'or drop it onto the page, or',
      sample: 'read the sample issue',
      restart: 'Start again',
      full: 'Full screen',
      fullTip: 'Alt+Enter; Alt+F11 fills the screen at any size',
      readerLabel: 'The reader: arrows, Enter, Esc, F1, S and F10 work here, Tab leaves',
      screenLabel: 'The reader\'s screen',
      screen: 'screen',
      textView: 'Text',
      textLabel: 'What the reader shows, as text',
      aloud: 'Read aloud',
      copyLink: 'Copy link',
      copied: 'The link is copied: %s',
      notCopied: 'The link could not be copied; here it is: %s',
      noVoice: 'The browser has no Hungarian voice; the text can still be read (Text).',
      noSpeech: 'This browser cannot read aloud; the text can still be read (Text).',
      more: 'More in the Text view.',
      consoleLabel: 'The reader\'s text screen',
      keysLabel: 'The reader\'s keys',
      pageUp: 'PgUp: previous page',
      pageDown: 'PgDn: next page',
      up: 'Up',
      down: 'Down',
      left: 'Left: previous page',
      right: 'Right: next page',
      esc: 'Esc: back',
      enter: 'Enter: open',
      help: 'F1: help',
      save: 'S: save the text',
      quit: 'F10: quit',
      noFiles: 'The reader cannot start from a file opened straight from the disk (file://): ' +
        'browsers refuse to load its WebAssembly module there. Serve this folder instead: ' +
        'run <code>./setup web</code> in the source tree, or any static web server, such as ' +
        '<code>python3 -m http.server</code> in the site\'s folder, and open the address it gives.',
      noPlace: 'This address names no place in the issue: %s. Here is the main menu.',
      noSample: 'The sample issue could not be loaded: ',
      notKept: 'qrx09: the saved texts could not be kept in the browser: ',
      notRead: 'qrx09: the saved texts of earlier visits could not be read: ',
    },
    hu: {
      intro: 'Ez az oldal a böngésződben olvassa a szám tartalomfájlját, a ' +
        '<code>qrx#09.exe</code>-t; semmit sem küld el sehová.',
      open: 'Saját példány megnyitása…',
      orDrop: 'vagy ejtsd az oldalra, vagy',
      sample: 'olvasd a mintaszámot',
      restart: 'Újrakezdés',
      full: 'Teljes képernyő',
      fullTip: 'Alt+Enter; az Alt+F11 bármekkora méretben kitölti a képernyőt',
      readerLabel: 'Az olvasó: a nyilak, az Enter, az Esc, az F1, az S és az F10 itt működik, ' +
        'a Tab kilép belőle',
      screenLabel: 'Az olvasó képernyője',
      screen: 'képernyő',
      textView: 'Szöveg',
      textLabel: 'Amit az olvasó mutat, szövegként',
      aloud: 'Felolvasás',
      copyLink: 'Hivatkozás másolása',
      copied: 'A hivatkozás a vágólapon: %s',
      notCopied: 'A hivatkozást nem sikerült másolni; íme: %s',
      noVoice: null, // the reader's own sentence
      noSpeech: 'Ez a böngésző nem tud felolvasni; a szöveg így is olvasható (Szöveg).',
      more: 'A többi a Szöveg nézetben.',
      consoleLabel: 'Az olvasó szöveges képernyője',
      keysLabel: 'Az olvasó billentyűi',
      pageUp: 'PgUp: előző oldal',
      pageDown: 'PgDn: következő oldal',
      up: 'Fel',
      down: 'Le',
      left: 'Balra: előző oldal',
      right: 'Jobbra: következő oldal',
      esc: 'Esc: vissza',
      enter: 'Enter: megnyitás',
      help: 'F1: súgó',
      save: 'S: a szöveg mentése',
      quit: 'F10: kilépés',
      noFiles: 'Az olvasó nem indul el a lemezről közvetlenül megnyitott fájlból (file://): ' +
        'a böngészők ott nem töltik be a WebAssembly-modulját. Szolgáld ki inkább ezt a ' +
        'mappát: futtasd a <code>./setup web</code> parancsot a forrásfában, vagy bármilyen ' +
        'statikus webszervert, például a <code>python3 -m http.server</code> parancsot a ' +
        'webhely mappájában, és nyisd meg a címet, amelyet kiír.',
      noPlace: 'Ez a cím nem a szám egy helyére mutat: %s. Itt a főmenü.',
      noSample: 'A mintaszámot nem sikerült betölteni: ',
      notKept: 'qrx09: a mentett szövegeket nem sikerült a böngészőben megőrizni: ',
      notRead: 'qrx09: a korábbi látogatások mentett szövegeit nem sikerült beolvasni: ',
    },
  };

  function chosen() {
    const asked = new URLSearchParams(location.search).get('lang');
    if (asked in words) return asked;
    for (const tag of navigator.languages || [navigator.language || '']) {
      const primary = String(tag).toLowerCase().split('-')[0];
      if (primary in words) return primary;
    }
    return 'en';
  }

  const lang = chosen();
  const table = words[lang];

  // Every element under `root` that names its words gets them.
  function apply(root) {
    for (const el of root.querySelectorAll('[data-words]')) el.innerHTML = table[el.dataset.words];
    for (const el of root.querySelectorAll('[data-label]')) {
      el.setAttribute('aria-label', table[el.dataset.label]);
    }
    for (const el of root.querySelectorAll('[data-roledescription]')) {
      el.setAttribute('aria-roledescription', table[el.dataset.roledescription]);
    }
    for (const el of root.querySelectorAll('[data-title]')) el.title = table[el.dataset.title];
  }

  document.documentElement.lang = lang;
  window.qrxWords = { lang, say: (key) => table[key], apply };
})();
