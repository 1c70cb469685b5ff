// The page's words in Debian's headless Chromium against `qrx09-tool play --speech`: the page
// hears the same utterances for the same keys, its live region announces each one, the Text
// view shows the current menu, page or help page as text with the highlights strong, and the
// canvas is named for what it shows; the address follows the reader and Copy link copies it;
// Read aloud hands each utterance to the speech synthesis (a stand-in that records), in a
// Hungarian voice or, without one, after the sentence that says so; axe-core finds no
// violation on the start panel, while reading with the Text view open, and after the farewell.
//
//   node words_test.mjs SITE_DIR QRX09_TOOL [CHROMIUM]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './static_server.mjs';
import { axeViolations as violations, launch, settled, testRun } from './shots.mjs';

const run = testRun('words', [['the page', 'index.html']]);
const { site, tool, browserPath, fail, failures, check } = run;

// A walk through both menus, a text's pages, the help page and a save; after each step the
// address the page should show.
const steps = [
  { script: [], keys: [], hash: '' },
  { script: ['key Enter'], keys: ['Enter'], hash: '' },
  { script: ['key Down', 'key Enter'], keys: ['ArrowDown', 'Enter'], hash: '#info-3' },
  { script: ['key Right'], keys: ['ArrowRight'], hash: '#info-3/2' },
  { script: ['key Esc', 'key Esc'], keys: ['Escape', 'Escape'], hash: '' },
  { script: ['key Down', 'key Down', 'key Enter'], keys: ['ArrowDown', 'ArrowDown', 'Enter'], hash: '#article-3' },
  { script: ['key Right', 'key Right'], keys: ['ArrowRight', 'ArrowRight'], hash: '#article-3/3' },
  { script: ['key F1'], keys: ['F1'], hash: '#article-3/3/help' },
  { script: ['key Space'], keys: [' '], hash: '#article-3/3' },
  { script: ['key s'], keys: ['s'], hash: '#article-3/3' },
  { script: ['key Esc'], keys: ['Escape'], hash: '' },
  { script: ['key F10'], keys: ['F10'], farewell: true },
];

// The headless run's utterances; a save's notice names the folder it was saved in.
const speech = path.join(run.files.work, 'speech.jsonl');
fs.writeFileSync(path.join(run.files.work, 'walk.txt'), steps.flatMap((s) => s.script).join('\n') + '\n');
execFileSync(tool, ['play', path.join(run.files.work, 'walk.txt'), '--speech', speech],
  { cwd: run.files.headless, encoding: 'utf8', timeout: 120000 });
const savedIn = (u) => (u.kind === 'notice' ? { ...u, text: u.text.replace(/ \/.*\//, ' ') } : u);
const expected = fs.readFileSync(speech, 'utf8').trim().split('\n').map((l) => savedIn(JSON.parse(l)));

// A stand-in for the speech synthesis that records what it is asked to say, with these voices.
function speechStandIn(voices) {
  window.spoken = [];
  window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
  const synth = {
    getVoices: () => voices,
    speak: (u) => window.spoken.push({ text: u.text, lang: u.lang, voice: u.voice ? u.voice.name : null }),
    cancel: () => window.spoken.push({ cancel: true }),
    addEventListener: () => {},
  };
  Object.defineProperty(window, 'speechSynthesis', { value: synth, configurable: true });
}

async function axeViolations(page, where) {
  for (const v of await violations(page)) failures.push(`axe, ${where}: ${v}`);
}

async function open(page, url) {
  page.on('pageerror', (e) => failures.push('page error: ' + e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.qrxPage && window.qrxPage.state === 'start');
  // Every utterance the page hears, as the host hands it over.
  await page.evaluate(() => {
    window.heard = [];
    qrxPage.hearers.push((u) => window.heard.push(u));
  });
}

// What the page shows of the words: the live region, the Text view, the canvas's name.
const shownWords = (page) => page.evaluate(() => ({
  live: [...document.querySelectorAll('#said p')].map((p) => p.textContent).join('\n'),
  liveLang: document.querySelector('#said p') && document.querySelector('#said p').lang,
  head: document.getElementById('text-head').textContent,
  body: document.getElementById('text-body').textContent,
  strong: [...document.querySelectorAll('#text-body strong')].map((s) => s.textContent),
  label: document.getElementById('screen').getAttribute('aria-label'),
  hash: location.hash,
}));

const browser = await launch(browserPath);
const server = await serve(site);
const url = server.url + 'index.html';
try {
  // The walk: the same utterances as the headless run, and after each step what they show.
  {
    const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1366, height: 768 } });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    const page = await context.newPage();
    await open(page, url);
    await axeViolations(page, 'the start panel');
    const entries = await page.evaluate(() => history.length);
    await page.click('#sample');
    await settled(page);
    // The Text view opened from the keyboard, as the page's other controls are.
    for (const k of ['Tab', 'Tab', 'Enter']) await page.keyboard.press(k);
    check(await page.locator('#text').isVisible(), 'Tab, Tab, Enter from the reader does not open the Text view');
    check(await page.evaluate(() => document.activeElement.id) === 'screen', 'after the Text button the focus is not back on the reader');
    let seen = 0;
    for (const [i, s] of steps.entries()) {
      for (const k of s.keys) await page.keyboard.press(k);
      if (s.farewell) {
        await page.waitForFunction(() => qrxPage.state === 'ended', null, { timeout: 30000 });
        await axeViolations(page, 'after the farewell, the Text view open');
        break;
      }
      await settled(page);
      const heard = await page.evaluate(() => window.heard);
      const said = heard.slice(seen).filter((u) => u.kind !== 'console');
      seen = heard.length;
      const w = await shownWords(page);
      const where = `step ${i} (${s.script.join(', ') || 'start'})`;
      check(w.hash === s.hash, `${where}: the address is ${JSON.stringify(w.hash)}, not ${JSON.stringify(s.hash)}`);
      if (said.length === 0) continue;
      const last = said[said.length - 1];
      check(w.live === last.text && w.liveLang === 'hu', `${where}: the live region says ${JSON.stringify(w.live)}, not ${JSON.stringify(last.text)}`);
      const shown = [...said].reverse().find((u) => u.kind !== 'notice');
      if (!shown) continue;
      if (shown.kind === 'menu') {
        // The menu's name heads the row's words; the row's title is the highlight.
        check(`${w.head} ${w.body}`.endsWith(shown.text) && w.head.startsWith(shown.menu === 'main' ? 'Főmenü' : 'Információk'),
          `${where}: the Text view shows ${JSON.stringify([w.head, w.body])} for ${JSON.stringify(shown.text)}`);
        check(w.strong.join() === shown.title, `${where}: the Text view highlights ${JSON.stringify(w.strong)}, not the row`);
        check(w.label === `${w.head} ${w.body}`, `${where}: the canvas is named ${JSON.stringify(w.label)}`);
      } else {
        check(`${w.head}\n${w.body}` === shown.text, `${where}: the Text view shows ${JSON.stringify(`${w.head}\n${w.body}`)}, not ${JSON.stringify(shown.text)}`);
        check(w.label === shown.text.split('\n')[0], `${where}: the canvas is named ${JSON.stringify(w.label)}`);
      }
      if (shown.kind === 'help') {
        check(w.strong.length > 5 && w.strong.includes('Menüben:'), `${where}: the help page's labels are not strong: ${JSON.stringify(w.strong)}`);
        await axeViolations(page, 'the help page in the Text view');
      }
      if (i === 6) {
        await axeViolations(page, 'reading with the Text view open');
        // Copy link copies the address the reader is at.
        await page.click('#copy');
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        check(copied === url + s.hash, `Copy link copied ${JSON.stringify(copied)}, not ${url + s.hash}`);
        check((await page.locator('#tools-note').textContent()).includes(url + s.hash), 'Copy link does not say what it copied');
        check(await page.evaluate(() => document.activeElement.id) === 'screen', 'after Copy link the focus is not back on the reader');
      }
    }
    // The whole walk: what the page heard is what the headless run wrote, field for field.
    const heard = (await page.evaluate(() => window.heard)).map((u) => {
      const { marked, ...rest } = u;
      for (const [k, v] of Object.entries(rest)) if (v === '' || v === 0) delete rest[k];
      return savedIn(rest);
    });
    const plain = expected.map((u) => Object.fromEntries(Object.entries(u).filter(([, v]) => v !== '' && v !== 0)));
    check(JSON.stringify(heard) === JSON.stringify(plain),
      `the page heard ${heard.length} utterances, the headless run wrote ${plain.length}; the first to differ: ` +
      JSON.stringify([heard.find((u, i) => JSON.stringify(u) !== JSON.stringify(plain[i])),
        plain.find((u, i) => JSON.stringify(u) !== JSON.stringify(heard[i]))]).slice(0, 600));
    // The history holds no entry per page.
    const after = await page.evaluate(() => history.length);
    check(after === entries, `the walk took the history from ${entries} entries to ${after}`);
    await context.close();
  }

  // Read aloud: with a Hungarian voice each utterance in it, interrupting the one before; the
  // toggle says itself on and off, and nothing is said once off.
  {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(speechStandIn, [{ name: 'English', lang: 'en-US' }, { name: 'Magyar', lang: 'hu-HU' }]);
    await open(page, url);
    await page.click('#sample');
    await settled(page);
    await page.click('#aloud');
    await page.keyboard.press('ArrowDown');
    await settled(page);
    await page.click('#aloud');
    await page.keyboard.press('ArrowDown');
    await settled(page);
    const spoken = await page.evaluate(() => window.spoken);
    const want = [
      { cancel: true }, { text: 'Felolvasás be', lang: 'hu-HU', voice: 'Magyar' },
      { cancel: true }, { text: 'Bevezetés, 2/11', lang: 'hu-HU', voice: 'Magyar' },
      { cancel: true }, { text: 'Felolvasás ki', lang: 'hu-HU', voice: 'Magyar' },
    ];
    check(JSON.stringify(spoken) === JSON.stringify(want), `Read aloud asked for ${JSON.stringify(spoken)}`);
    check(await page.locator('#aloud').getAttribute('aria-pressed') === 'false', 'Read aloud is not shown as off');
    await context.close();
  }

  // Without a Hungarian voice the page says so, in words and aloud, in both languages.
  for (const [lang, note] of [['hu', 'Nincs magyar hang; a szöveg így is olvasható.'], ['en', 'The browser has no Hungarian voice']]) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(speechStandIn, [{ name: 'English', lang: 'en-US' }]);
    await open(page, `${url}?lang=${lang}`);
    await page.click('#aloud');
    await page.click('#sample');
    await settled(page);
    const spoken = (await page.evaluate(() => window.spoken)).filter((s) => s.text);
    check(spoken[0].text === 'Felolvasás be' && spoken[1].text === 'Nincs magyar hang; a szöveg így is olvasható.' &&
      spoken.some((s) => s.text === 'Főmenü. TAVERO INFORMÁCIÓK, 1/11' && s.lang === 'hu-HU' && s.voice === null),
    `without a Hungarian voice (${lang}) Read aloud asked for ${JSON.stringify(spoken)}`);
    const shown = await page.evaluate(() => {
      const n = document.getElementById('tools-note');
      return { text: n.textContent, lang: n.closest('[lang]').lang, visible: n.offsetHeight > 0 };
    });
    check(shown.visible && shown.text.startsWith(note) && shown.lang === lang, `without a Hungarian voice (${lang}) the page says ${JSON.stringify(shown)}`);
    await context.close();
  }
} catch (e) {
  failures.push(e.stack);
} finally {
  server.close();
  await browser.close();
}

run.finish(`${expected.length} utterances as the headless run says them, the address, Copy link, Read aloud and axe pass`);
