// The exported site's search in headless Chromium, opened from the disk and from a server: from
// the index and from a text's page, a query by a word's stem and one typed without accents each
// list their texts, pages and excerpts, and a hit leads to its text's page, where the word is.
// A site exported without the search engine has no box and no error. Usage:
// node site_search_check.mjs SITE_DIR [SITE_WITHOUT_SEARCH_DIR]
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './shots.mjs';
import { serve } from './static_server.mjs';

const [site, bare] = process.argv.slice(2).map((a) => path.resolve(a));
if (!site) {
  console.error('usage: node site_search_check.mjs SITE_DIR [SITE_WITHOUT_SEARCH_DIR]');
  process.exit(2);
}

// Letters as the search compares them: without case and accents.
const plain = (s) => s.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();

const queries = [
  // Another form of the word: found by its stem, "diák".
  { query: 'diákokról', marked: /^diak/ },
  // Typed without the accents of "fűzfavessző".
  { query: 'fuzfavesszo', marked: /^fuzfavessz/ },
];

async function search(page, query) {
  if (await page.locator('#search form').isHidden()) await page.click('#search-toggle');
  await page.fill('#search-input', query);
  await page.press('#search-input', 'Enter');
  await page.waitForFunction(() => {
    const s = document.getElementById('search-status');
    return !s.hidden && !/…/.test(s.textContent);
  }, null, { timeout: 30000 });
  return page.$$eval('#search-hits button', (bs) => bs.map((b) => ({
    name: b.dataset.name, page: Number(b.dataset.page),
    where: b.querySelector('.where').textContent,
    excerpt: b.textContent.slice(b.querySelector('.where').textContent.length),
    marked: Array.from(b.querySelectorAll('mark'), (m) => m.textContent),
  })));
}

const browser = await launch('/usr/bin/chromium');
const server = await serve(site);
const failures = [];
try {
  const page = await browser.newPage();
  page.on('pageerror', (e) => failures.push(`${page.url()}: page error: ${e.message}`));
  for (const base of [pathToFileURL(site + '/').href, server.url]) {
    for (const start of ['index.html', 'article-3.html']) {
      for (const c of queries) {
        const from = `${base}${start}: ${c.query}`;
        await page.goto(new URL(start, base).href);
        const hits = await search(page, c.query);
        if (hits.length === 0) {
          failures.push(`${from}: no hits (${await page.textContent('#search-status')})`);
          continue;
        }
        for (const h of hits) {
          if (!h.marked.some((m) => c.marked.test(plain(m))))
            failures.push(`${from}: ${h.name}/${h.page} marks ${JSON.stringify(h.marked)}`);
          if (!/ · oldal \d+\/\d+$/.test(h.where) || !h.excerpt.trim())
            failures.push(`${from}: ${h.name}/${h.page} is listed as "${h.where}" "${h.excerpt}"`);
        }
        // The last hit, so that it is not always the first page of the first text.
        const hit = hits[hits.length - 1];
        await Promise.all([page.waitForURL(/#page-\d+$/), page.click(`#search-hits li:last-child button`)]);
        const wanted = new URL(`${hit.name}.html#page-${hit.page}`, base).href;
        if (page.url() !== wanted) failures.push(`${from}: leads to ${page.url()}, not ${wanted}`);
        const words = await page.textContent(`#page-${hit.page}`).catch(() => '');
        if (!plain(words).includes(plain(hit.marked[0])))
          failures.push(`${from}: page ${hit.page} of ${hit.name} does not hold "${hit.marked[0]}"`);
        if (!(await page.title()).startsWith(hit.where.split(' · ')[0]))
          failures.push(`${from}: lands on "${await page.title()}", not on "${hit.where}"`);
      }
    }
  }
  if (bare) {
    for (const start of ['index.html', 'article-3.html']) {
      await page.goto(pathToFileURL(path.join(bare, start)).href);
      if (await page.$('#search, #search-toggle'))
        failures.push(`${start}: a search box without the search engine`);
      if (!(await page.$('main')))
        failures.push(`${start}: the page without the search engine is incomplete`);
    }
  }
} finally {
  await browser.close();
  server.close();
}
for (const f of failures) console.error(`FAIL: ${f}`);
process.exit(failures.length ? 1 : 0);
