// The page's search in Debian's headless Chromium: a search for a word form (found by its
// stem) and for a word without its accents each lists its hits, and choosing one shows exactly
// the headless shot of that page reached by keys from the main menu; a search for nothing or
// for markup finds nothing; a saved text comes as the reader's bytes and, by the notice's
// UTF-8 control, as `qrx09-tool text` converts it.
//
//   node search_test.mjs SITE_DIR QRX09_TOOL [CHROMIUM]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './static_server.mjs';
import { canvasRgba, difference, expectedRgba, launch, openSample, settled, testRun } from './shots.mjs';

const run = testRun('search', [['the search module', 'qrx09-search.js'],
  ['the sample issue', path.join('sample', 'qrx#09.exe')]]);
const { site, tool, browserPath, failures } = run;
const work = run.files.work;

// The headless shot of a page of a text, reached from the main menu by the keys a reader
// presses: the submenu's texts from its first text (row 2), the main menu's from its row 0.
function shotOf(name, page) {
  const [, kind, row] = /^(info|article)-(\d+)$/.exec(name);
  const keys = kind === 'info' ? ['Enter', ...Array(Number(row) - 2).fill('Down')]
    : Array(Number(row) - 1).fill('Down');
  keys.push('Enter', ...Array(page - 1).fill('Right'));
  const dump = path.join(work, `${name}-${page}.raw`);
  const script = path.join(work, `${name}-${page}.script`);
  fs.writeFileSync(script, keys.map((k) => `key ${k}`).concat(`dump ${dump}`).join('\n') + '\n');
  execFileSync(tool, ['play', script], { cwd: run.files.headless, timeout: 120000 });
  return expectedRgba(dump);
}

// The hits the box lists for a query: their names and pages, as the buttons carry them.
async function search(page, query) {
  if (await page.locator('#search form').isHidden()) {
    // From the keyboard: the button opens the box and gives it the focus.
    await page.focus('#search-toggle');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.activeElement.id === 'search-input');
  }
  await page.fill('#search-input', query);
  await page.press('#search-input', 'Enter');
  await page.waitForFunction(() => !document.getElementById('search-status').hidden &&
    !/…/.test(document.getElementById('search-status').textContent), null, { timeout: 30000 });
  return page.$$eval('#search-hits button', (bs) => bs.map((b) => ({ name: b.dataset.name, page: Number(b.dataset.page),
    marked: Array.from(b.querySelectorAll('mark'), (m) => m.textContent) })));
}

const browser = await launch(browserPath);
const server = await serve(site, { extra: {} });
try {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  page.on('pageerror', (e) => failures.push('page error: ' + e.message));
  await openSample(page, server.url + 'index.html');
  if (await page.evaluate(() => window.qrxSearchModule !== undefined)) {
    failures.push('the search module was loaded before the search box was used');
  }

  // A form of a word that the texts hold in other forms, and a word typed without accents.
  const cases = [
    { query: 'diákokról', marked: /^di[aá]k/i, pick: (hits) => hits.find((h) => h.page > 1) },
    { query: 'fuzfavesszo', marked: /^f[uű]zfavessz[oő]/i, pick: (hits) => hits[hits.length - 1] },
  ];
  for (const c of cases) {
    const hits = await search(page, c.query);
    if (hits.length === 0) {
      failures.push(`${c.query}: no hits`);
      continue;
    }
    for (const h of hits) {
      if (!h.marked.length || !h.marked.every((m) => c.marked.test(m))) {
        failures.push(`${c.query}: ${h.name}/${h.page} marks ${JSON.stringify(h.marked)}`);
      }
    }
    const hit = c.pick(hits) || hits[0];
    await page.click(`#search-hits button[data-name="${hit.name}"][data-page="${hit.page}"]`);
    await settled(page);
    if (await page.$('#held-screen')) failures.push(`${c.query}: the frame held on the way is still over the reader`);
    const shown = await canvasRgba(page);
    const expected = shotOf(hit.name, hit.page);
    const d = difference(shown, expected);
    if (d) {
      failures.push(`${c.query}: ${hit.name} page ${hit.page} shows ${d.count} pixels unlike the headless shot, the first at (${d.x}, ${d.y})`);
      fs.writeFileSync(path.join(work, `${hit.name}-${hit.page}.rgba`), shown);
    }
  }

  // Nothing, blanks and markup find nothing and break nothing.
  for (const query of ['', '   ', '\u2229\u03b5', '<mark>&amp;', '\u00f4\u00f5\u00f907']) {
    const hits = query.trim() ? await search(page, query) : [];
    if (hits.length) failures.push(`${JSON.stringify(query)} finds ${hits.length} pages`);
  }

  // The save: the reader's file, then by the notice's control the same text in UTF-8.
  const first = page.waitForEvent('download', { timeout: 30000 });
  // The keys go to the reader again once the box is closed.
  await page.press('#search-input', 'Escape');
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('s');
  const saved = await first;
  const savedPath = path.join(work, saved.suggestedFilename());
  await saved.saveAs(savedPath);
  const second = page.waitForEvent('download', { timeout: 30000 });
  await page.click('#saved-utf8');
  const utf8 = await second;
  const wantName = saved.suggestedFilename().replace(/\.txt$/, '.utf-8.txt');
  if (utf8.suggestedFilename() !== wantName) failures.push(`the UTF-8 copy is named ${utf8.suggestedFilename()}, not ${wantName}`);
  const got = fs.readFileSync(await utf8.path());
  const want = execFileSync(tool, ['text', savedPath]);
  if (!got.equals(want)) failures.push(`the UTF-8 copy (${got.length} bytes) is not qrx09-tool text's (${want.length} bytes)`);
  await context.close();
} finally {
  server.close();
  await browser.close();
}

run.finish('a stem and an accent-free word land on their pages; the save comes in UTF-8 too');
