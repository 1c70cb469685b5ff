// The page on the screens people read on, in Debian's headless Chromium: the canvas wholly
// visible at the promised scale on phones, tablets and laptops, refitted when the window turns;
// on a touch screen the bar's keys, a swipe and a tap on the canvas do exactly what the keys
// and a click do in `qrx09-tool play`; the keyboard alone reaches and works every control; the
// page's words in Hungarian or English; opened from the file system it says why it cannot start;
// it asks for no file outside the site and the site holds nothing it does not use; axe-core
// finds no violation on the start panel, while reading and after the farewell.
//
//   node screens_test.mjs SITE_DIR QRX09_TOOL [CHROMIUM]
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './static_server.mjs';
import {
  axeViolations as violations, canvasRgba, difference, expectedRgba, launch, offsetFor, openSample,
  pixelAt, playHeadless, settled, testRun,
} from './shots.mjs';

const run = testRun('screens', [['the page', 'index.html']]);
const { site, tool, browserPath, fail, failures, check } = run;
const work = run.files.work, headlessDir = run.files.headless;

// Compares canvases taken after each step with the headless run of the same steps.
function compareWithHeadless(prefix, steps, shown) {
  playHeadless(tool, headlessDir, work, prefix, steps);
  steps.forEach((s, i) => {
    if (s.farewell) return;
    const d = difference(shown[i], expectedRgba(path.join(work, `${prefix}_${i}.raw`)));
    if (d) {
      fs.writeFileSync(path.join(work, `${prefix}_shown_${i}.rgba`), shown[i]);
      run.files.keep = true;
      failures.push(`${prefix} step ${i} (${s.name}): ${d.count} pixels differ from the headless shot, the first at (${d.x}, ${d.y})`);
    }
  });
}

const rect = (page, selector) => page.evaluate((s) => {
  const e = document.querySelector(s);
  return e && !e.hidden ? e.getBoundingClientRect().toJSON() : null;
}, selector);
const inside = (r, w, h) => r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h;
const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

async function axeViolations(page, where) {
  for (const v of await violations(page)) failures.push(`axe, ${where}: ${v}`);
}

const browser = await launch(browserPath);
const server = await serve(site);
const url = server.url + 'index.html';
try {
  // Fit: each window size in turn, from a portrait phone on; the canvas is the largest whole
  // multiple of at least 2 that fits, else the largest 4:3 area, wholly inside the window and
  // on whole pixels. Going from one size to the next is a resize or a turn of the phone.
  {
    const sizes = [
      [390, 844, 390, 292], [844, 390, 520, 390], [768, 1024, 768, 576],
      [1366, 768, 1024, 768], [1920, 1080, 1280, 960],
    ];
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const page = await context.newPage();
    page.on('pageerror', (e) => failures.push('page error: ' + e.message));
    await openSample(page, url);
    const fitted = async (w, h, cw, ch, what) => {
      // The browser handles a resize before it runs the next frame's callbacks.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const c = await rect(page, '#screen');
      check(c.width === cw && c.height === ch, `${what} at ${w}×${h}: the canvas is ${c.width}×${c.height}, not ${cw}×${ch}`);
      check(inside(c, w, h), `${what} at ${w}×${h}: the canvas leaves the window: ${JSON.stringify(c)}`);
      check(Number.isInteger(c.left) && Number.isInteger(c.top), `${what} at ${w}×${h}: the canvas is not on whole pixels: ${c.left}, ${c.top}`);
      check(!overlap(c, await rect(page, '#bar')), `${what} at ${w}×${h}: the page's controls cover the canvas`);
    };
    for (const [w, h, cw, ch] of sizes) {
      await page.setViewportSize({ width: w, height: h });
      await fitted(w, h, cw, ch, 'fit');
    }
    // Alt+F11 fills the largest 4:3 area at any size, and switches back.
    await page.keyboard.press('Alt+F11');
    await fitted(1920, 1080, 1440, 1080, 'filling');
    await page.setViewportSize({ width: 390, height: 844 });
    await fitted(390, 844, 390, 292, 'filling');
    await page.keyboard.press('Alt+F11');
    await page.setViewportSize({ width: 1920, height: 1080 });
    await fitted(1920, 1080, 1280, 960, 'fit after filling');
    check(await page.locator('#keys').isHidden(), 'the bar of keys shows without a touch screen');
    await context.close();
  }

  // Touch, on a phone: the bar's keys, swipes and a tap on the canvas, each step's canvas
  // against the headless run of the same keys and click.
  for (const [w, h] of [[390, 844], [844, 390]]) {
    const where = `touch at ${w}×${h}`;
    const context = await browser.newContext({ viewport: { width: w, height: h }, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    page.on('pageerror', (e) => failures.push('page error: ' + e.message));
    await openSample(page, url);
    const cdp = await context.newCDPSession(page);
    const c = await rect(page, '#screen');
    const bar = await rect(page, '#keys');
    check(bar !== null, `${where}: no bar of keys`);
    if (!bar) {
      await context.close();
      continue;
    }
    check(inside(c, w, h) && !overlap(c, await rect(page, '#bar')), `${where}: the canvas is not wholly visible beside the bar`);
    for (const b of await page.locator('#keys button').evaluateAll((all) => all.map((e) => e.getBoundingClientRect().toJSON()))) {
      check(b.width >= 44 && b.height >= 44 && inside(b, w, h), `${where}: a key of ${b.width}×${b.height} at (${b.left}, ${b.top})`);
    }
    const swipe = async (dx) => {
      const y = c.top + c.height / 2, x0 = c.left + c.width / 2 - dx / 2;
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x0, y }] });
      for (let i = 1; i <= 8; ++i) {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: x0 + dx * i / 8, y: y + i }] });
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    const key = (label, script) => ({
      name: `the ${label} key`, script: [`key ${script}`],
      act: () => page.locator(`#keys button[data-label="${label}"]`).tap(),
    });
    // The Next button of the text's bar, on a whole CSS pixel: the screen pixel under it.
    const tapX = offsetFor(90, c.width, 640), tapY = offsetFor(456, c.height, 480);
    const steps = [
      key('down', 'Down'), key('down', 'Down'), key('enter', 'Enter'), key('pageDown', 'PgDn'),
      { name: 'a swipe to the left', script: ['key Right'], act: () => swipe(-c.width / 3) },
      { name: 'a swipe to the right', script: ['key Left'], act: () => swipe(c.width / 3) },
      { name: 'a short swipe', script: [], act: () => swipe(-10) },
      {
        name: 'a tap on Next', script: [`click ${pixelAt(tapX, c.width, 640)} ${pixelAt(tapY, c.height, 480)}`],
        act: () => page.touchscreen.tap(c.left + tapX, c.top + tapY),
      },
      key('pageUp', 'PgUp'), key('help', 'F1'), key('esc', 'Esc'), key('up', 'Up'), key('esc', 'Esc'),
    ];
    const shown = [];
    for (const s of steps) {
      await s.act();
      await settled(page);
      shown.push(await canvasRgba(page));
    }
    const still = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
    check(still.x === 0 && still.y === 0 && still.scale === 1, `${where}: the swipes moved the page: ${JSON.stringify(still)}`);
    await axeViolations(page, `${where} while reading`);
    compareWithHeadless(`touch_${w}`, steps, shown);
    await context.close();
  }

  // The keyboard alone: Tab reaches every control with a visible ring, Enter and Space work
  // them, the reader takes its keys and lets Tab go, and after the farewell the focus is on
  // the button that starts again.
  {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
    const page = await context.newPage();
    page.on('pageerror', (e) => failures.push('page error: ' + e.message));
    // Listened for from the start: the browser intercepts the chooser only once it is asked to.
    let choosers = 0;
    page.on('filechooser', () => ++choosers);
    await page.goto(url);
    await page.waitForFunction(() => window.qrxPage && window.qrxPage.state === 'start');
    await axeViolations(page, 'the start panel');
    const focus = () => page.evaluate(() => {
      const e = document.activeElement;
      const style = getComputedStyle(e);
      return { id: e.id, ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
    });
    const reached = [];
    for (const k of ['Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab']) {
      await page.keyboard.press(k);
      const f = await focus();
      reached.push(f.id);
      check(f.ring, `no focus ring on #${f.id}`);
    }
    check(reached.join() === 'open,sample,full,sample,open', `Tab and Shift+Tab on the start panel go ${reached.join(', ')}`);
    await page.keyboard.press('Enter');
    for (let i = 0; i < 50 && choosers === 0; ++i) await page.waitForTimeout(100);
    check(choosers > 0, 'Enter on "Open your copy" opens no file chooser');
    await page.keyboard.press('Tab');
    check((await focus()).id === 'sample', 'after the file chooser Tab does not reach the sample');
    await page.keyboard.press(' ');
    await settled(page);
    check((await focus()).id === 'screen', `the sample started, the focus is on #${(await focus()).id}, not the reader`);

    const steps = [
      { name: 'the main menu', script: [] },
      { name: 'Down, Down, Enter: a text', script: ['key Down', 'key Down', 'key Enter'], keys: ['ArrowDown', 'ArrowDown', 'Enter'] },
      { name: 'Tab leaves the reader, Shift+Tab comes back, PgDn turns', script: ['key PgDn'], keys: ['Tab', 'Shift+Tab', 'PageDown'] },
      { name: 'Tab to Full screen, Enter twice', script: [], keys: ['Tab', 'Enter', 'Enter'], full: true },
      { name: 'Up', script: ['key Up'], keys: ['ArrowUp'] },
      { name: 'F10: the farewell', script: ['key F10'], keys: ['F10'], farewell: true },
    ];
    const shown = [];
    for (const s of steps) {
      for (const k of s.keys || []) {
        await page.keyboard.press(k);
        if (k === 'Tab' && s.full) {
          check((await focus()).id === 'full', `Tab from the reader goes to #${(await focus()).id}`);
        }
        if (k === 'Enter' && s.full) {
          // The button toggles full screen and hands the focus back to the reader.
          await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 })
            .catch(() => failures.push('Enter on Full screen does not go full screen'));
          check((await focus()).id === 'screen', 'after Full screen the focus is not back on the reader');
          await page.keyboard.press('Tab');
          await page.keyboard.press('Enter');
          await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 })
            .catch(() => failures.push('Enter on Full screen again does not leave full screen'));
          break;
        }
      }
      if (s.farewell) {
        await page.waitForFunction(() => window.qrxPage.state === 'ended', null, { timeout: 30000 });
        continue;
      }
      await settled(page);
      shown.push(await canvasRgba(page));
    }
    compareWithHeadless('keyboard', steps, shown);
    check((await focus()).id === 'restart' && (await focus()).ring, `after the farewell the focus is on #${(await focus()).id} with ring ${(await focus()).ring}`);
    await axeViolations(page, 'after the farewell');
    await page.keyboard.press('Enter');
    await settled(page);
    check((await focus()).id === 'screen', 'Enter on "Start again" does not give the reader the focus');
    await context.close();
  }

  // The page's words: Hungarian when the browser prefers it, English otherwise, and as the
  // address asks; the same from the file system, with the sentence why the reader cannot start.
  {
    const cases = [
      ['hu-HU', '', 'hu'], ['en-US', '', 'en'], ['de-DE', '', 'en'],
      ['en-US', '?lang=hu', 'hu'], ['hu-HU', '?lang=en', 'en'],
    ];
    const sampleWords = { hu: 'olvasd a mintaszámot', en: 'read the sample issue' };
    for (const [locale, query, want] of cases) {
      const context = await browser.newContext({ locale });
      const page = await context.newPage();
      await page.goto(url + query);
      await page.waitForFunction(() => window.qrxPage && window.qrxPage.state === 'start');
      const got = await page.evaluate(() => ({ lang: document.documentElement.lang, words: document.getElementById('sample').textContent }));
      check(got.lang === want && got.words === sampleWords[want], `${locale}${query}: the page is "${got.lang}" and says "${got.words}"`);
      if (query === '') {
        const local = await context.newPage();
        const asked = [];
        local.on('request', (r) => asked.push(r.url()));
        await local.goto('file://' + path.join(site, 'index.html'));
        const why = await local.locator('#no-start').textContent({ timeout: 5000 }).catch(() => '');
        check(await local.locator('#no-start').isVisible(), `${locale} from file://: no sentence shows`);
        for (const needed of ['file://', 'python3 -m http.server', './setup web']) {
          check(why.includes(needed), `${locale} from file://: the sentence does not name ${needed}: ${JSON.stringify(why)}`);
        }
        check(!asked.some((u) => u.endsWith('.wasm')), `${locale} from file://: the WebAssembly module was asked for`);
        check((await local.evaluate(() => document.documentElement.lang)) === want, `${locale} from file://: the sentence is not in "${want}"`);
      }
      await context.close();
    }
  }

  // Links to a place: the reader is taken there by its own keys from the main menu, and shows
  // what it shows after those keys; a place that does not exist leaves it on the menu with a
  // line that says so.
  {
    const down = (n) => Array(n).fill('key Down');
    const places = [
      ['#article-5/2', [...down(4), 'key Enter', 'key Right']],
      ['#article-5/2/help', [...down(4), 'key Enter', 'key Right', 'key F1']],
      ['#info-3', ['key Enter', 'key Down', 'key Enter']],
      ['#article-2/1', ['key Down', 'key Enter']],
      ['#article-1', null], ['#article-0', null], ['#article-12', null], ['#info-0', null],
      ['#article-5/99', null], ['#article-5/0', null], ['#article-5/2/nothing', null],
      ['#%3Cb%3E', null], ['#%E0', null],
    ];
    const context = await browser.newContext();
    for (const [hash, keys] of places) {
      const page = await context.newPage();
      page.on('pageerror', (e) => failures.push(`${hash}: page error: ${e.message}`));
      await openSample(page, url + hash);
      const steps = [{ name: hash, script: keys || [] }];
      const note = await page.locator('#note').isVisible() ? await page.locator('#note').textContent() : null;
      if (keys) check(note === null, `${hash}: the page says ${JSON.stringify(note)}`);
      else check(note !== null && (hash.includes('%') || note.includes(hash)), `${hash}: no line says there is no such place: ${note}`);
      compareWithHeadless(`place_${places.findIndex((p) => p[0] === hash)}`, steps, [await canvasRgba(page)]);
      await page.close();
    }
    await context.close();
  }

  // What the page asks for: only the site's files and the one look for a content file beside
  // the page; and the site holds nothing that the page does not use or link.
  {
    const context = await browser.newContext();
    const page = await context.newPage();
    const asked = new Set();
    page.on('request', (r) => asked.add(decodeURIComponent(new URL(r.url()).pathname)));
    await openSample(page, url);
    for (const k of ['ArrowDown', 'ArrowDown', 'Enter', 'PageDown']) await page.keyboard.press(k);
    await settled(page);
    // The search module comes only once the search box is used.
    await page.click('#search-toggle');
    await page.waitForFunction(() => window.qrxSearch && window.qrxSearchModule);
    const icon = await page.evaluate(() => document.querySelector('link[rel=icon]').href);
    const iconType = (await page.request.get(icon)).headers()['content-type'];
    check(iconType === 'image/png', `the favicon ${icon} is ${iconType}`);
    asked.add(decodeURIComponent(new URL(icon).pathname));
    const files = [];
    const walk = (dir) => {
      for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
        if (e.isDirectory()) walk(path.join(dir, e.name));
        else files.push('/' + path.relative(site, path.join(dir, e.name)));
      }
    };
    walk(site);
    for (const a of asked) {
      check(files.includes(a) || a === '/qrx#09.exe', `the page asked for ${a}, which is not in the site`);
    }
    for (const f of files) check(asked.has(f), `the site holds ${f}, which the page neither asks for nor links`);
    await context.close();
  }
} catch (e) {
  failures.push(e.stack);
} finally {
  server.close();
  await browser.close();
}

run.finish('every screen, touch, the keyboard, both languages and file:// pass');
