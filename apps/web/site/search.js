// The search over every text of the issue: a box that lists the pages holding the words asked
// for (regardless of case and accents, and by their Hungarian stems), each with its title, page
// and an excerpt with the words marked. The search itself is the search module, one script
// with its WebAssembly inside (qrx09-search.js), loaded only when the box is first used, so
// it loads from the file system too. In the reader's page its index is built from the content
// file and a hit takes the reader to its page; an exported site builds it from the texts of
// its index script (qrxSearchIndex) and links to its own pages (qrxSearch.site).
'use strict';

(function () {
  const words = {
    en: {
      open: 'Search', label: 'Search the texts', go: 'Find', page: 'page',
      none: 'Nothing found.', one: '1 page found.', many: '%d pages found.',
      some: 'The first %d of %d pages found.', loading: 'Building the index…',
      noIssue: 'The search needs the issue: open it first.',
      failed: 'The search could not start: ',
    },
    hu: {
      open: 'Keresés', label: 'Keresés a szövegekben', go: 'Keres', page: 'oldal',
      none: 'Nincs találat.', one: '1 oldal a találat.', many: '%d oldal a találat.',
      some: 'Az első %d a(z) %d talált oldal közül.', loading: 'A mutató épül…',
      noIssue: 'A kereséshez előbb nyisd meg a számot.',
      failed: 'A keresés nem indult el: ',
    },
  };
  function say(key) {
    const lang = (document.documentElement.lang || 'en').slice(0, 2);
    return (words[lang] || words.en)[key];
  }

  const limit = 100;
  const here = document.currentScript ? document.currentScript.src : location.href;
  const timings = { build: null, query: null };

  let loading = null;
  // The search module, once: its script beside this one.
  function module() {
    if (!loading) {
      loading = new Promise((resolve, reject) => {
        if (window.qrxSearchModule) return resolve();
        const script = document.createElement('script');
        script.src = new URL('qrx09-search.js', here).href;
        script.onload = resolve;
        script.onerror = () => reject(new Error('qrx09-search.js'));
        document.head.appendChild(script);
      }).then(() => window.qrxSearchModule());
    }
    return loading;
  }

  function timed(what, work) {
    const start = performance.now();
    const result = work();
    timings[what] = performance.now() - start;
    return result;
  }

  // The index from a content file's bytes.
  function fromIssue(m, bytes) {
    timed('build', () => {
      const at = m._malloc(bytes.length);
      m.HEAPU8.set(bytes, at);
      m._search_of_issue(at, bytes.length);
      m._free(at);
    });
  }

  // The index from the texts an export wrote (qrxSearchIndex).
  function fromTexts(m, texts) {
    timed('build', () => {
      for (const t of texts) {
        m.ccall('search_add', null, ['string', 'number', 'number', 'string', 'string'],
          [t.name, t.info ? 1 : 0, t.row, t.title, t.text]);
      }
    });
  }

  // {total, hits: [{name, info, row, title, page, pages, parts}]}: parts alternate
  // between plain text and the words found.
  function find(m, query) {
    return timed('query', () =>
      JSON.parse(m.ccall('search_find', 'string', ['string', 'number'], [query, limit])));
  }

  function element(tag, props, ...children) {
    const e = document.createElement(tag);
    Object.assign(e, props);
    e.append(...children);
    return e;
  }

  // A search box in `mount`. `load()` gives a promise of the module with its index built,
  // `choose(hit)` acts on the hit chosen.
  function box(mount, { load, choose }) {
    const input = element('input', { type: 'search', id: 'search-input', autocomplete: 'off' });
    input.setAttribute('aria-label', say('label'));
    const form = element('form', { role: 'search', hidden: true }, input,
      element('button', { type: 'submit', textContent: say('go') }));
    const toggle = element('button', { type: 'button', id: 'search-toggle', textContent: say('open') });
    toggle.setAttribute('aria-expanded', 'false');
    const status = element('p', { id: 'search-status', hidden: true });
    status.setAttribute('role', 'status');
    const list = element('ol', { id: 'search-hits', hidden: true });
    const root = element('div', { id: 'search' }, form, status, list);
    mount.appendChild(root);
    // The button among the page's tools where it has a bar of them, after the others.
    const tools = document.getElementById('tools');
    if (tools) tools.append(toggle);
    else root.prepend(toggle);

    let ready = null;
    let asked = '';
    function show(text) {
      status.textContent = text;
      status.hidden = !text;
    }
    function open(opened) {
      form.hidden = !opened;
      toggle.setAttribute('aria-expanded', String(opened));
      if (opened) {
        input.focus();
        if (!ready) {
          show(say('loading'));
          ready = load().then((m) => { show(''); return m; }, (e) => {
            ready = null;
            show(say('failed') + e.message);
            throw e;
          });
        }
      } else {
        list.hidden = true;
        show('');
      }
    }
    function run() {
      const query = input.value;
      if (query === asked) return;
      asked = query;
      if (!ready) return;
      ready.then((m) => {
        if (query !== input.value) return;
        list.replaceChildren();
        const found = query.trim() ? find(m, query) : { total: 0, hits: [] };
        if (!query.trim()) {
          show('');
          list.hidden = true;
          return;
        }
        const n = found.hits.length;
        show(found.total === 0 ? say('none') : found.total === 1 ? say('one')
          : n < found.total ? say('some').replace('%d', n).replace('%d', found.total)
            : say('many').replace('%d', found.total));
        for (const hit of found.hits) {
          const excerpt = hit.parts.map((p, i) => (i % 2 ? element('mark', { textContent: p }) : p));
          const where = element('span', { className: 'where',
            textContent: `${hit.title} · ${say('page')} ${hit.page}/${hit.pages}` });
          const button = element('button', { type: 'button' }, where, ...excerpt);
          button.dataset.name = hit.name;
          button.dataset.page = hit.page;
          button.addEventListener('click', () => {
            open(false);
            choose(hit);
          });
          list.appendChild(element('li', {}, button));
        }
        list.hidden = n === 0;
      }, () => {});
    }
    toggle.addEventListener('click', () => open(form.hidden));
    form.addEventListener('submit', (e) => {
      e.preventDefault();
      asked = null;
      run();
    });
    let timer = 0;
    input.addEventListener('input', () => {
      clearTimeout(timer);
      timer = setTimeout(run, 150);
    });
    // Keys typed here are the box's, never the reader's.
    form.addEventListener('keydown', (e) => {
      e.stopPropagation();
      if (e.key === 'Escape') {
        open(false);
        toggle.focus();
      }
    });
    return root;
  }

  // An exported site: the texts of its index script, and a link to a hit's page.
  function site(mount, link) {
    return box(mount, {
      load: () => module().then((m) => { fromTexts(m, window.qrxSearchIndex || []); return m; }),
      choose: (hit) => { location.href = link(hit); },
    });
  }

  window.qrxSearch = { module, fromIssue, fromTexts, find, box, site, timings };

  // The reader's page: the index from the content file it reads; a hit is a place, which the
  // reader is taken to as its address (#article-5/2) takes it there.
  if (window.qrxPage) {
    let builtFrom = null;
    box(document.body, {
      load: () => module().then((m) => {
        const bytes = window.qrxPage.issue;
        if (!bytes) throw new Error(say('noIssue'));
        if (builtFrom !== bytes) fromIssue(m, bytes);
        builtFrom = bytes;
        return m;
      }),
      choose: (hit) => window.qrxPage.goTo(`#${hit.name}/${hit.page}`),
    });
  }
})();
