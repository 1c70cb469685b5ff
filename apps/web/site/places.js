// The way to a place of the issue by the reader's own keys, from the main menu as a run first
// shows it: Enter on its first row opens the information submenu for the texts there, Down
// goes to the text's row (`downs`, counted from the row the menu marks first), Enter opens it,
// Right turns to the page, F1 opens the help page from there. The page feeds these keys to a
// reader that has just started (page.js, goTo).
'use strict';

window.qrxPlaces = {
  keysTo({ info, downs, page = 1, help = false }) {
    return [...(info ? ['Enter'] : []), ...Array(downs).fill('ArrowDown'), 'Enter',
      ...Array(Math.max(0, page - 1)).fill('ArrowRight'), ...(help ? ['F1'] : [])];
  },
};
