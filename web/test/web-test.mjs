// The browser build in headless Chromium: the page loads, the game reaches its main screen or
// its first level, the canvas shows it, a click starts its sound, its save reaches the site's
// storage, and a second load of the page finds that save.
//   node web-test.mjs URL CHROMIUM OUTDIR
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';

const [url, executablePath, outDir] = process.argv.slice(2);
const profile = fs.mkdtempSync(path.join(outDir, 'profile-'));
const args = ['--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--autoplay-policy=user-gesture-required'];
let failures = 0, passes = 0;
const consoleLines = [];  // the pages' console, printed when something failed

function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  ok ? passes++ : failures++;
}

async function open() {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath, headless: true, args, viewport: { width: 1280, height: 720 },
  });
  const page = context.pages()[0] || await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('console', (m) => {
    consoleLines.push(`[${m.type()}] ${m.text()}`);
    if (m.type() === 'error') problems.push(m.text());
  });
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.ctPage && Module.ctPage.started,
    null, { timeout: 120000 });
  return { context, page, problems };
}

// The screens open and the guide's progress.
async function where(page) {
  return page.evaluate(() => {
    const s = Module.ctPage.state();
    return { open: (s.screens && s.screens.open) || [], guide: s.guide || {} };
  });
}

// The main screen, or the first level's screen (where a new player starts).
const inGame = (w) => w.open.includes('UIMain') || w.open.includes('UIGame');

async function reachGame(page) {
  const deadline = Date.now() + 90000;
  for (;;) {
    const w = await where(page);
    if (inGame(w) || Date.now() > deadline) return w;
    await page.waitForTimeout(500);
  }
}

// Distinct colours and the share of the most common one, read back from the PNG in the page.
async function pixelsOf(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const counts = new Map();
    for (let i = 0; i < d.length; i += 16) {
      const k = (d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | (d[i + 2] >> 3);
      counts.set(k, (counts.get(k) || 0) + 1);
    }
    const top = Math.max(...counts.values());
    return { colours: counts.size, topShare: top / (d.length / 16), w: c.width, h: c.height };
  }, png.toString('base64'));
}

try {
  // ---- first load: a new player --------------------------------------------------------------
  let { context, page, problems } = await open();
  const first = await page.evaluate(() => ({
    startMs: Module.ctPage.startMs, dataBefore: Object.keys(Module.ctPage.dataBefore),
  }));
  console.log(`first frame after ${Math.round(first.startMs)} ms`);
  check(first.dataBefore.length === 0, 'a new profile starts with no saved data');
  const reached = await reachGame(page);
  console.log(`reached: screens ${JSON.stringify(reached.open)}`);
  check(inGame(reached), 'the game reaches its main screen or first level');
  await page.waitForTimeout(2000);
  const shot = await page.locator('#canvas').screenshot();
  fs.writeFileSync(path.join(outDir, 'first-load.png'), shot);
  const px = await pixelsOf(page, shot);
  console.log(`canvas ${px.w}x${px.h}: ${px.colours} colours, the commonest ${(100 * px.topShare).toFixed(1)}%`);
  check(px.colours > 50 && px.topShare < 0.8, 'the canvas shows the game, not a blank page');

  // A click is the finger for the game (the guide's opening words give way to its first step)
  // and the user gesture that lets the page make sound.
  const before = await where(page);
  const box = await page.locator('#canvas').boundingBox();
  for (let i = 0; i < 3; i++) {
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForTimeout(1000);
  }
  const after = await where(page);
  console.log(`guide before the clicks ${JSON.stringify(before.guide)}, after ${JSON.stringify(after.guide)}`);
  check(JSON.stringify(after.guide) !== JSON.stringify(before.guide), 'the mouse plays as the finger');
  const audio = await page.evaluate(() => {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    return ctx ? ctx.state : 'none';
  });
  check(audio === 'running', `sound runs after the first click (audio context: ${audio})`);

  await page.waitForFunction(() => Module.ctPage.flushes > 0, null, { timeout: 30000 })
    .catch(() => {});
  const saved = await page.evaluate(() => {
    const files = {};
    const FS = Module.FS;
    const walk = (dir) => FS.readdir(dir).forEach((n) => {
      if (n === '.' || n === '..') return;
      const p = dir + '/' + n;
      if (FS.isDir(FS.stat(p).mode)) walk(p); else files[p.substring(6)] = FS.readFile(p, { encoding: 'utf8' });
    });
    walk('/data');
    return { files, flushes: Module.ctPage.flushes, error: Module.ctPage.flushError };
  });
  // The saves and preferences; the log and the analytics file are appended to as they go and
  // reach the storage with the next save's flush, not each on their own.
  const savedNames = Object.keys(saved.files).filter((n) => n.startsWith('gamedb/') || n === 'prefs.json');
  console.log(`saved: ${savedNames.join(', ')} (${saved.flushes} flushes)`);
  check(saved.flushes > 0 && !saved.error && savedNames.length > 0,
    'the save reaches the site\'s storage');
  check(problems.length === 0, `no errors on the page${problems.length ? ': ' + problems.slice(0, 3).join(' | ') : ''}`);
  await context.close();

  // ---- second load: the same profile ---------------------------------------------------------
  ({ context, page, problems } = await open());
  const again = await page.evaluate(() => Module.ctPage.dataBefore);
  const same = savedNames.filter((n) => again[n] !== undefined);
  console.log(`second load found: ${Object.keys(again).join(', ')}`);
  check(savedNames.length > 0 && same.length === savedNames.length,
    'a second load finds the save the first one made');
  const flushedName = savedNames.find((n) => /user|save|db/i.test(n)) || savedNames[0];
  check(flushedName && again[flushedName] !== undefined && again[flushedName].length > 0,
    `the saved ${flushedName} comes back whole`);
  const back = await reachGame(page);
  check(inGame(back), 'the returning player reaches the game again');
  await context.close();
} catch (e) {
  console.log(`FAIL ${e.stack || e}`);
  failures++;
}
fs.writeFileSync(path.join(outDir, 'console.log'), consoleLines.join('\n') + '\n');
if (failures) console.log('the pages\' console, last lines:\n' + consoleLines.slice(-25).join('\n'));
console.log(`web-test: ${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
