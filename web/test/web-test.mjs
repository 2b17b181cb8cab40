// The browser build in headless Chromium: the page loads, the game reaches its first level, the
// canvas shows it, the mouse plays that level through to its result screen (clicking where the
// game's advice points: the guide's box and hand, then what the bot would tap), a click starts
// its sound, its saves reach the site's storage, the tab closed at the result screen saves what
// the level earned, and the next load of the page finds it.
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

// Distinct colours and the share of the most common one, read back from the PNG in the page;
// and the share of the panels' cream in the middle of the picture (where the result panel is).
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
    let middle = 0, cream = 0;
    for (let i = 0; i < d.length; i += 16) {
      const k = (d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | (d[i + 2] >> 3);
      counts.set(k, (counts.get(k) || 0) + 1);
      const x = (i / 4) % c.width, y = Math.floor(i / 4 / c.width);
      if (x > c.width * 0.35 && x < c.width * 0.65 && y > c.height * 0.55 && y < c.height * 0.75) {
        middle++;
        if (d[i] > 235 && d[i + 1] > 215 && d[i + 2] > 160 && d[i + 2] < 220) cream++;
      }
    }
    const top = Math.max(...counts.values());
    return { colours: counts.size, topShare: top / (d.length / 16), w: c.width, h: c.height,
      creamShare: middle ? cream / middle : 0 };
  }, png.toString('base64'));
}


// The canvas's drawing size and where it sits on the page: a point of the game's screen
// (pixels from the bottom left) to the page's (from the top left).
async function toPage(page) {
  const box = await page.locator('#canvas').boundingBox();
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  return ([x, y]) => ({ x: box.x + (x / size[0]) * box.width, y: box.y + ((size[1] - y) / size[1]) * box.height });
}

// The level played by mouse, as a player follows the game's advice, until its result screen
// shows (its success or its failure panel). Returns what it did.
async function playLevelByMouse(page, seconds) {
  const at = await toPage(page);
  const deadline = Date.now() + seconds * 1000;
  const done = { clicks: 0, swipes: 0, guided: 0, finish: null };
  while (Date.now() < deadline) {
    const s = await page.evaluate(() => {
      const st = Module.ctPage.state();
      return { open: st.screens.open, panels: st.finish.panels, guide: st.guide,
        advice: Module.ctPage.ask({ cmd: 'advise' }) };
    });
    if (s.open.includes('UIFinish') && (s.panels.SuccessPanel || s.panels.FailPanel)) {
      done.finish = s.panels.SuccessPanel ? 'success' : 'failure';
      return done;
    }
    const a = s.advice;
    if (a.ok && a.kind === 'tap') {
      const p = at(a.screen[0]);
      await page.mouse.click(p.x, p.y);
      done.clicks++;
      if (a.why === 'follow the guide') done.guided++;
    } else if (a.ok && a.kind === 'swipe') {
      const points = a.screen.map(at);
      await page.mouse.move(points[0].x, points[0].y);
      await page.mouse.down();
      for (const p of points.slice(1)) await page.mouse.move(p.x, p.y, { steps: 2 });
      await page.mouse.up();
      done.swipes++;
    }
    // A player's pace: the cook walks to one tap before the next is worth making.
    await page.waitForTimeout(a.why === 'follow the guide' ? 600 : 250);
  }
  return done;
}

// A file of /data as the site's storage holds it now (not the page's copy): its length and a
// hash of its bytes, or null.
async function storedFile(page, name) {
  return page.evaluate((key) => new Promise((resolve) => {
    const req = indexedDB.open('/data');
    req.onerror = () => resolve(null);
    req.onsuccess = () => {
      const db = req.result;
      const get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get(key);
      get.onerror = () => { db.close(); resolve(null); };
      get.onsuccess = () => {
        db.close();
        const bytes = get.result && get.result.contents;
        if (!bytes) return resolve(null);
        let h = 2166136261;
        for (const b of bytes) h = Math.imul(h ^ b, 16777619) >>> 0;
        resolve(`${bytes.length}:${h.toString(16)}`);
      };
    };
  }), '/data/' + name);
}

async function shoot(page, name) {
  const shot = await page.locator('#canvas').screenshot();
  fs.writeFileSync(path.join(outDir, name), shot);
  return pixelsOf(page, shot);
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
  let px = await shoot(page, 'first-load.png');
  console.log(`canvas ${px.w}x${px.h}: ${px.colours} colours, the commonest ${(100 * px.topShare).toFixed(1)}%`);
  check(px.colours > 50 && px.topShare < 0.8 && px.creamShare < 0.4,
    'the canvas shows the game, not a blank page');
  const goldBefore = await page.evaluate(() => Module.ctPage.state().level.currencies.gold);
  // The page may ask; acting is the desktop's control interface's alone.
  const acting = await page.evaluate(() => [Module.ctPage.ask({ cmd: 'autoplay', on: true }),
    Module.ctPage.ask({ cmd: 'tap', screen: [640, 360] }), Module.ctPage.ask({ cmd: 7 })]);
  check(acting.every((r) => r.ok === false && /not a question/.test(r.error)),
    `the page cannot drive the game through its questions (${acting.map((r) => r.error).join('; ')})`);

  // The whole first level by mouse: the guide's steps, then the guests until the level ends.
  const t0 = Date.now();
  const played = await playLevelByMouse(page, 420);
  console.log(`played in ${Math.round((Date.now() - t0) / 1000)} s: ${played.clicks} clicks ` +
    `(${played.guided} on the guide), ${played.swipes} swipes, result ${played.finish}`);
  check(played.guided > 0, 'the mouse follows the first level\'s guide');
  check(played.finish === 'success', 'the mouse plays the first level through to its result screen, won');
  const audio = await page.evaluate(() => {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    return ctx ? ctx.state : 'none';
  });
  check(audio === 'running', `sound runs after the first click (audio context: ${audio})`);
  const result = await page.evaluate(() => {
    const s = Module.ctPage.state();
    return { gold: s.level.currencies.gold, finish: s.finish, flushes: Module.ctPage.flushes,
      error: Module.ctPage.flushError, files: Object.keys(Module.ctPage.dataBefore) };
  });
  const storedAtResult = await storedFile(page, 'gamedb/db_user.dat');
  // The result panel counts up its figures, then offers its buttons.
  await page.waitForFunction(() => Object.values(Module.ctPage.state().finish.buttons).some((b) => b),
    null, { timeout: 20000, polling: 250 }).catch(() => {});
  await page.waitForTimeout(500);
  px = await shoot(page, 'result.png');
  console.log(`result screen: ${px.colours} colours, the commonest ${(100 * px.topShare).toFixed(1)}%, ` +
    `${(100 * px.creamShare).toFixed(0)}% of its middle the panel's cream; ` +
    `sales ${result.finish.sales}, tips ${result.finish.tips}, gold ${goldBefore} -> ${result.gold}`);
  check(px.colours > 50 && px.topShare < 0.8 && px.creamShare > 0.4, 'the result panel is drawn');
  const buttons = await page.evaluate(() => Module.ctPage.state().finish.buttons);
  check(Object.values(buttons).some((b) => b), `the result panel offers a way on (${JSON.stringify(buttons)})`);
  check(result.gold > goldBefore, 'the level\'s earnings are in the purse');
  check(result.flushes > 0 && !result.error && storedAtResult !== null,
    'the saves reach the site\'s storage');
  check(problems.length === 0, `no errors on the page${problems.length ? ': ' + problems.slice(0, 3).join(' | ') : ''}`);

  // ---- the tab closed at the result screen, before the player goes on ------------------------
  // The earnings are saved when the player leaves the result screen, or when the page goes.
  const storedBeforeClose = await storedFile(page, 'gamedb/db_user.dat');
  const t1 = Date.now();
  await page.close();
  await context.close();
  console.log(`closed in ${Date.now() - t1} ms`);

  // ---- second load: the same profile ---------------------------------------------------------
  ({ context, page, problems } = await open());
  const again = await page.evaluate(() => Module.ctPage.dataBefore);
  console.log(`second load found: ${Object.keys(again).join(', ')}`);
  check(again['gamedb/db_user.dat'] !== undefined && again['gamedb/db_user.dat'].length > 0,
    'a second load finds the save the first one made');
  const storedAfter = await storedFile(page, 'gamedb/db_user.dat');
  if (storedBeforeClose === storedAtResult)
    check(storedAfter !== storedBeforeClose, 'closing the tab wrote the save anew');
  else
    console.log('(the game\'s own timed save came between the result screen and the close)');
  const back = await reachGame(page);
  check(inGame(back), 'the returning player reaches the game again');
  const goldAgain = await page.evaluate(() => Module.ctPage.state().level.currencies.gold);
  console.log(`gold after the reload: ${goldAgain}`);
  check(goldAgain === result.gold, `the earnings come back after the tab was closed (${goldAgain} of ${result.gold})`);
  check(problems.length === 0, `no errors on the page${problems.length ? ': ' + problems.slice(0, 3).join(' | ') : ''}`);
  await context.close();
} catch (e) {
  console.log(`FAIL ${e.stack || e}`);
  failures++;
}
fs.writeFileSync(path.join(outDir, 'console.log'), consoleLines.join('\n') + '\n');
if (failures) console.log('the pages\' console, last lines:\n' + consoleLines.slice(-25).join('\n'));
console.log(`web-test: ${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
