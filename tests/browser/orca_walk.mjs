// The walk of orca_test.sh: Chromium (not headless: Orca reads its accessibility tree) opens
// the page, starts the sample and the reader takes the focus; then each key goes through the X
// server (xdotool), and Orca's speech, as the speech service recorded it, must come to hold the
// words the headless run says after that key.
//
//   node orca_walk.mjs SITE_DIR SAID_JSONL EXPECTED_JSONL KEY...
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { chromium } from 'playwright-core';
import { serve } from './static_server.mjs';

const [site, saidFile, expectedFile, ...keys] = process.argv.slice(2);

function fail(message) {
  console.error('orca test: ' + message);
  process.exit(1);
}

// Orca's words so far, its speech markup left out, blanks as one.
const flat = (text) => text.replace(/<[^>]*>/g, '').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
  .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&').replace(/\s+/g, ' ').trim();
function spoken() {
  return fs.readFileSync(saidFile, 'utf8').trim().split('\n').map((l) => JSON.parse(l))
    .filter((e) => e.say).map((e) => flat(e.say));
}

// Waits for Orca to have said `words` among what it said after the first `from` messages.
async function heard(words, from, what) {
  const want = flat(words);
  for (let i = 0; i < 300; ++i) {
    if (spoken().slice(from).join(' ').includes(want)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  fail(`${what}: Orca did not say ${JSON.stringify(want)}; it said ${JSON.stringify(spoken().slice(from))}`);
}

// Waits for Orca to finish what it is saying (a key while it reads the loaded page out would
// go to that reading): until it has said nothing new for a second and a half.
async function quiet() {
  let count = -1, still = 0;
  for (let i = 0; i < 600 && still < 15; ++i) {
    const now = spoken().length;
    still = now === count ? still + 1 : 0;
    count = now;
    await new Promise((r) => setTimeout(r, 100));
  }
}

const expected = fs.readFileSync(expectedFile, 'utf8').trim().split('\n').map((l) => JSON.parse(l))
  .filter((u) => u.kind !== 'console');
// The headless run's first utterance is the menu it starts on; each key after says one more.
if (expected.length !== keys.length + 1) fail(`the headless walk said ${expected.length} utterances for ${keys.length} keys`);

const server = await serve(site);
const args = ['--force-renderer-accessibility', '--no-first-run', '--window-position=0,0', '--window-size=1280,800'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: false, args });
try {
  const page = await browser.newPage({ viewport: null });
  page.on('pageerror', (e) => fail('page error: ' + e.message));
  // Orca first finishes its own start-up words; on a busy machine it may still miss the page's
  // first load (its listeners come up late), so the page is loaded again until Orca reads it.
  await quiet();
  const title = flat('Valtorin #09');
  for (let tries = 1; ; ++tries) {
    const before = spoken().length;
    await page.goto(server.url + 'index.html');
    await page.waitForFunction(() => window.qrxPage && window.qrxPage.state === 'start');
    let read = false;
    for (let i = 0; i < 100 && !read; ++i) {
      read = spoken().slice(before).join(' ').includes(title);
      if (!read) await new Promise((r) => setTimeout(r, 100));
    }
    if (read) break;
    if (tries === 3) await heard('Valtorin #09', before, 'the loaded page');
  }
  await quiet();
  let from = spoken().length;
  await page.click('#sample');
  await page.waitForFunction(() => window.qrxPage.settled(), null, { timeout: 30000 });
  if (await page.evaluate(() => document.activeElement.id) !== 'screen') fail('the reader did not take the focus');
  await heard(expected[0].text, from, 'the reader started');
  await quiet();
  // The keys through the X server, to the window that has its focus.
  for (const [i, key] of keys.entries()) {
    from = spoken().length;
    execFileSync('xdotool', ['key', key]);
    await heard(expected[i + 1].text, from, `after ${key}`);
  }
  console.log(`orca test: Orca said the menu row and the pages after ${keys.join(', ')}`);
} finally {
  await browser.close();
  server.close();
}
