// The pieces every browser test uses: our server on the loopback, Debian's headless Chromium with a profile of
// its own, the game's canvas read back, the desktop game and tool run beside it.
import { execFile, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import puppeteer from 'puppeteer-core';

const run = promisify(execFile);

// The game's canvas units against the page's pixels: a 540 x 960 viewport shows the 1080 x 1920 canvas at half.
export const kViewport = { width: 540, height: 960 };
export const kCanvasScale = 0.5;
const kCanvasHeight = 1920;
export const kSaveFile = 'jjvr6wh28QN0.pvs';

// A folder of its own, removed when the tests end if not before.
const scratches = [];
process.on('exit', () => {
  for (const dir of scratches) rmSync(dir, { recursive: true, force: true });
});
export function scratch(name) {
  const dir = mkdtempSync(join(tmpdir(), `turnstone-web-${name}-`));
  scratches.push(dir);
  return dir;
}

// The site served on a port the system picks; stop() cuts the network to it.
export async function serve(top, site) {
  const server = spawn('/usr/bin/python3', [join(top, 'scripts/web-serve.py'), '--port', '0', '--dir', site],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const found = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve(found[0]);
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code}) before it listened`)));
  });
  return {
    url,
    stop: () => new Promise((resolve) => {
      if (server.exitCode !== null) return resolve();
      server.once('exit', resolve);
      server.kill('SIGTERM');
    }),
  };
}

export async function launch() {
  const profile = scratch('profile');
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--no-first-run', '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args,
    ignoreDefaultArgs: ['--user-data-dir'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page as a phone shows it, with navigator.vibrate recorded into window.turnstoneVibrations.
export async function phonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport({ ...kViewport, deviceScaleFactor: 1, hasTouch: true });
  await page.evaluateOnNewDocument(() => {
    window.turnstoneVibrations = [];
    Object.defineProperty(Navigator.prototype, 'vibrate', {
      configurable: true,
      value: (pattern) => {
        window.turnstoneVibrations.push(pattern);
        return true;
      },
    });
  });
  page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
  return page;
}

export function gameUrl(base, args = []) {
  const query = args.map((word) => `arg=${encodeURIComponent(word)}`).join('&');
  return query ? `${base}?${query}` : base;
}

// Waits on the page for what the test needs; the limit only ends a test that would otherwise hang.
export function until(page, condition, what, ...args) {
  return page.waitForFunction(condition, { timeout: 60000, polling: 50 }, ...args)
    .catch((error) => { throw new Error(`${what}: ${error.message}`); });
}

export async function firstFrame(page) {
  await until(page, () => window.Module && window.Module.turnstoneFirstFrame === true, 'no first frame');
}

export async function frozen(page) {
  await until(page, () => window.Module && window.Module.turnstoneFrozen === true, 'never froze at --at');
}

export function frames(page) {
  return page.evaluate(() => window.Module.turnstoneFrames);
}

// Frames until none has been drawn for `quiet` seconds: the game has settled.
export async function settled(page, quiet = 1) {
  await until(page, (seconds) => {
    const now = performance.now();
    const count = window.Module.turnstoneFrames;
    if (window.turnstoneLastCount !== count) {
      window.turnstoneLastCount = count;
      window.turnstoneLastChange = now;
    }
    return now - window.turnstoneLastChange >= seconds * 1000;
  }, 'the game never settled', quiet);
}

// A tap by touch at a canvas point as --tap names it: canvas units from the lower-left corner.
export async function tap(page, x, y) {
  await page.touchscreen.tap(x * kCanvasScale, (kCanvasHeight - y) * kCanvasScale);
}

export function canvasPng(page) {
  return page.screenshot({ type: 'png', clip: { x: 0, y: 0, ...kViewport } });
}

// A file of the save folder as the page keeps it (the save file unless named): IDBFS's record of it in IndexedDB.
export async function savedFile(page, name = kSaveFile) {
  const bytes = await page.evaluate((name) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(`/save/${name}`);
      get.onerror = () => reject(get.error);
      get.onsuccess = () => resolve(get.result ? Array.from(get.result.contents) : null);
    };
  }), name);
  return bytes && Buffer.from(bytes);
}

// The saved fields as turnstone-tool reads them.
export async function dump(build, bytes) {
  const dir = scratch('dump');
  try {
    writeFileSync(join(dir, kSaveFile), bytes);
    const { stdout } = await run(join(build, 'turnstone-tool'), ['save', 'dump', join(dir, kSaveFile)]);
    return JSON.parse(stdout);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The desktop game's frame of the same state, at the viewport's size.
export async function desktopFrame(build, args) {
  const dir = scratch('desktop');
  try {
    const file = join(dir, 'frame.png');
    await run(join(build, 'turnstone'),
      ['--screenshot', file, '--size', `${kViewport.width}x${kViewport.height}`, ...args]);
    return readFileSync(file);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// A save folder holding a new profile with the fields given changed (scripts/make_profile.sh).
export async function profileFolder(top, build, fields) {
  const dir = join(scratch('save'), 'files');
  await run(join(top, 'scripts/make_profile.sh'), [dir, ...fields], { env: { ...process.env, BUILD: build } });
  return dir;
}

// The mean of |a - b| over every colour channel of every pixel, 0 to 255, of two PNGs of one size.
export async function meanDifference(browser, pngA, pngB) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (a, b) => {
      const pixels = async (base64) => {
        const image = new Image();
        image.src = `data:image/png;base64,${base64}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const [one, two] = [await pixels(a), await pixels(b)];
      if (one.width !== two.width || one.height !== two.height) {
        throw new Error(`sizes differ: ${one.width}x${one.height} and ${two.width}x${two.height}`);
      }
      let sum = 0;
      for (let i = 0; i < one.data.length; i += 4) {
        for (let c = 0; c < 3; ++c) sum += Math.abs(one.data[i + c] - two.data[i + c]);
      }
      return sum / (one.width * one.height * 3);
    }, pngA.toString('base64'), pngB.toString('base64'));
  } finally {
    await page.close();
  }
}

// The save file put straight into the page's IndexedDB, as IDBFS keeps it, while no game runs on the origin (from
// one of the site's pictures); the game's next start reads it.
export async function seedSave(page, base, bytes) {
  await page.goto(`${base}icon-192.png`);
  await storeFile(page, kSaveFile, bytes);
}

// A file of the save folder written into the page's IndexedDB as the game's storage keeps it.
export async function storeFile(page, name, bytes) {
  await page.evaluate((name, contents) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save', 21);
    open.onupgradeneeded = () => {
      open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    };
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const write = open.result.transaction('FILE_DATA', 'readwrite');
      write.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(contents) },
        `/save/${name}`);
      write.oncomplete = () => {
        open.result.close();
        resolve();
      };
      write.onerror = () => reject(write.error);
    };
  }), name, Array.from(bytes));
}

// What the desktop game makes of a save file in `seconds` of a start: the fields it then holds.
export async function desktopStart(build, bytes, seconds) {
  const dir = scratch('start');
  try {
    writeFileSync(join(dir, kSaveFile), bytes);
    await run(join(build, 'turnstone'), ['--headless', '--frames', String(Math.round(seconds * 60)), '--save-dir', dir]);
    return await dump(build, readFileSync(join(dir, kSaveFile)));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
