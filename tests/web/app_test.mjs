// The web app played in headless Chromium against the desktop game: node app_test.mjs TOP BUILD SITE [NAME...]
// Prints one line per test and the figures measured; ends with status 1 when any test failed.
import { cpSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  canvasPng, desktopFrame, dump, firstFrame, frames, frozen, gameUrl, launch, meanDifference, phonePage,
  profileFolder, savedFile, scratch, seedSave, serve, settled, storeFile, tap, until, desktopStart, kSaveFile,
} from './browser.mjs';

const [top, build, site, ...only] = process.argv.slice(2);

// Mean difference per colour channel (0 to 255) allowed between the browser's frame and the desktop's: the two
// rasterisers differ in the edges of shapes and glyphs, never in what is drawn where.
const kMostDifference = 3;
const seed = ['--seed', '7'];
// Canvas points as --tap names them (from the lower-left corner). The lesson's three panels read and tapped
// away, then its first prescribed move (cell 1,3).
const lessonPanels = ['540,300@1.2', '540,300@3.4', '540,300@5.6'];
const lessonMove = [680, 1190];
const playButton = [540, 980];
const settingsButton = [965, 1800];
const downloadButton = [344, 513];
const loadButton = [735, 513];
const doneButton = [540, 348];
const vibrationRow = [540, 1512];
const symbolsRow = [540, 902];
// Level 6 of the shipped content with seed 7: this cell is a move.
const levelSixMove = [611, 1259];

const figures = [];
const tests = [];
function test(name, body) {
  tests.push({ name, body });
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

async function withPage(body, prepare) {
  const browser = await launch();
  try {
    const page = await phonePage(browser);
    if (prepare) await prepare(page);
    return await body(page, browser);
  } finally {
    await browser.close();
  }
}

const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

async function compareWithDesktop(browser, page, name, webArgs, desktopArgs) {
  const web = await canvasPng(page);
  const desktop = await desktopFrame(build, desktopArgs ?? webArgs);
  const difference = await meanDifference(browser, web, desktop);
  figures.push(`mean pixel difference, ${name}: ${difference.toFixed(2)} of 255`);
  check(difference <= kMostDifference, `${name}: the frame differs from the desktop's by ${difference.toFixed(2)}`);
  return difference;
}

// A desktop save taken in through the settings' load button; the page starts again on it.
async function loadSave(page, file) {
  await tap(page, ...settingsButton);
  await sleep(0.6);
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 30000 }), tap(page, ...loadButton)]);
  await Promise.all([page.waitForNavigation({ timeout: 60000 }), chooser.accept([file])]);
  await firstFrame(page);
}

// A page whose game starts on the save file of a desktop save folder.
async function startOn(page, files, args = seed) {
  await seedSave(page, server.url, readFileSync(join(files, kSaveFile)));
  await page.goto(gameUrl(server.url, args));
  await firstFrame(page);
}

// Level 6 from a fresh save, its board built and open, the hint off so that nothing moves until a tap.
async function startLevelSix(page) {
  await startOn(page, await profileFolder(top, build, ['level=6', 'lives=5', 'hintOn=false']));
  await sleep(1);
  await tap(page, ...playButton);
  await sleep(2.5);
}

async function savedFields(page) {
  const bytes = await savedFile(page);
  check(bytes, 'nothing saved in IndexedDB');
  return dump(build, bytes);
}

let server;

test('the first frame appears', async () => {
  await withPage(async (page) => {
    await page.goto(server.url);
    await firstFrame(page);
    check(await frames(page) >= 1, 'the first frame was not counted');
  });
});

test('a new profile\'s first screen and the lesson\'s first move draw as on the desktop', async () => {
  await withPage(async (page, browser) => {
    const welcome = [...seed, '--at', '1.5'];
    await page.goto(gameUrl(server.url, welcome));
    await frozen(page);
    await compareWithDesktop(browser, page, 'the lesson\'s welcome', welcome);

    const taps = lessonPanels.concat([`${lessonMove.join(',')}@7.0`]).flatMap((t) => ['--tap', t]);
    const moved = [...seed, ...taps, '--at', '9.0'];
    await page.goto(gameUrl(server.url, moved));
    await frozen(page);
    await compareWithDesktop(browser, page, 'the lesson after its first move', moved);
  });
});

test('the home, missions and ranks tabs draw as on the desktop', async () => {
  const files = await profileFolder(top, build, ['level=40', 'lives=5', 'coins=860', 'redStars=260', 'rankIndex=3',
    'achievementsLocked=false', 'rankingLocked=false']);
  const screens = [
    ['the home tab', ['--at', '1.5']],
    ['the missions tab', ['--tap', '540,110@0.8', '--at', '1.6']],
    ['the ranks tab', ['--tap', '900,110@0.8', '--at', '1.6']],
  ];
  for (const [name, args] of screens) {
    await withPage(async (page, browser) => {
      const shot = [...seed, ...args];
      await startOn(page, files, shot);
      await frozen(page);
      await compareWithDesktop(browser, page, name, shot, ['--save-dir', files, ...shot]);
    });
  }
});

test('touches play the lesson, and a reload starts where play left off', async () => {
  await withPage(async (page) => {
    await page.goto(gameUrl(server.url, seed));
    await firstFrame(page);
    for (const panel of lessonPanels) {
      await sleep(2.3);
      const [x, y] = panel.split('@')[0].split(',').map(Number);
      await tap(page, x, y);
    }
    await sleep(1.5);
    const before = await frames(page);
    await tap(page, ...lessonMove);
    await until(page, (count) => window.Module.turnstoneFrames > count + 10, 'the move drew nothing', before);
    await sleep(3);

    // A start of the lesson spends a life, on the desktop as here: the reload must make of the save what a desktop
    // start makes of the same file.
    const saved = await savedFile(page);
    await page.reload();
    await firstFrame(page);
    await sleep(2);
    const again = await savedFields(page);
    const desktop = await desktopStart(build, saved, 2);
    check(again.level === desktop.level && again.lives === desktop.lives,
      `after the reload: level ${again.level}, lives ${again.lives}; the desktop: ${desktop.level}, ${desktop.lives}`);
  });
});

test('a level played by touch is saved, and a reload starts on its level and lives', async () => {
  await withPage(async (page) => {
    await startLevelSix(page);
    await tap(page, ...levelSixMove);
    await settled(page);
    const saved = await savedFields(page);
    check(saved.level === 6 && saved.lives === 4, `saved level ${saved.level}, lives ${saved.lives}`);
    await page.reload();
    await firstFrame(page);
    const again = await savedFields(page);
    check(again.level === 6 && again.lives === 4, `after the reload: level ${again.level}, lives ${again.lives}`);
  });
});

// Tab passes the lives and the settings to the play button; two cells up from the cursor's middle one, (1,3) is a
// move.
test('keys alone start a level and make a move, and the page keeps them from the browser', async () => {
  await withPage(async (page) => {
    await startOn(page, await profileFolder(top, build, ['level=6', 'lives=5', 'hintOn=false']));
    await sleep(1);
    await page.evaluate(() => {
      window.turnstoneKeysKept = [];
      window.addEventListener('keydown', (e) => window.turnstoneKeysKept.push(`${e.key}:${e.defaultPrevented}`));
    });
    const focusBefore = await page.evaluate(() => document.activeElement.tagName);
    for (const key of ['Tab', 'Tab', 'Tab', 'Enter']) await page.keyboard.press(key);
    await sleep(1);
    await page.keyboard.press('Enter');  // the tip, when one shows, waits for a tap anywhere
    await sleep(2.5);
    const started = await savedFields(page);
    check(started.level === 6 && started.lives === 4, `Tab and Enter did not start the level: lives ${started.lives}`);
    for (const key of ['ArrowDown', 'ArrowUp', 'ArrowUp']) await page.keyboard.press(key);
    await settled(page, 0.5);
    const before = await frames(page);
    await page.keyboard.press(' ');
    await until(page, (count) => window.Module.turnstoneFrames > count + 30, 'Space on the cursor moved nothing', before);
    const kept = await page.evaluate(() => window.turnstoneKeysKept);
    check(kept.every((k) => k.endsWith(':true')), `keys the browser also acted on: ${kept.join(', ')}`);
    const focusAfter = await page.evaluate(() => document.activeElement.tagName);
    const scrolled = await page.evaluate(() => window.scrollX !== 0 || window.scrollY !== 0);
    check(focusAfter === focusBefore && !scrolled, `the page's focus went to ${focusAfter}, or it scrolled`);
  });
});

test('the save file downloads as the desktop reads it, and a desktop save plays on at its level', async () => {
  const start = await profileFolder(top, build, ['level=4', 'lives=5']);
  const files = await profileFolder(top, build, ['level=12', 'lives=3', 'lifeRefTime=now-60', 'coins=1240', 'hintOn=false']);
  const downloads = scratch('downloads');
  try {
    await withPage(async (page, browser) => {
      await startOn(page, start);
      await loadSave(page, join(files, kSaveFile));
      const fields = await savedFields(page);
      check(fields.level === 12 && fields.lives === 3 && fields.coins === 1240,
        `taken in: level ${fields.level}, lives ${fields.lives}, coins ${fields.coins}`);
      const home = [...seed, '--at', '1.5'];
      await page.goto(gameUrl(server.url, home));
      await frozen(page);
      await compareWithDesktop(browser, page, 'the home tab of a desktop save', home, ['--save-dir', files, ...home]);

      await page.goto(gameUrl(server.url, seed));
      await firstFrame(page);
      const cdp = await browser.target().createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await tap(page, ...settingsButton);
      await sleep(0.6);
      await tap(page, ...downloadButton);
      for (let waited = 0; !existsSync(join(downloads, kSaveFile)) && waited < 300; ++waited) await sleep(0.1);
      check(existsSync(join(downloads, kSaveFile)), `nothing downloaded: ${readdirSync(downloads).join(', ')}`);
      const downloaded = await dump(build, readFileSync(join(downloads, kSaveFile)));
      check(downloaded.level === 12 && downloaded.coins === 1240,
        `downloaded: level ${downloaded.level}, coins ${downloaded.coins}`);

      await tap(page, ...doneButton);
      await sleep(0.5);
      await tap(page, ...playButton);
      await sleep(3);
      const after = await savedFields(page);
      check(after.level === 12 && after.lives === 2, `playing on: level ${after.level}, lives ${after.lives}`);
    });
  } finally {
    rmSync(downloads, { recursive: true, force: true });
  }
});

// The refusal is said in the first language the player chose or the browser asks for that the site speaks.
test('a second tab says the game is open, in the player\'s language, and plays nothing', async () => {
  const cases = [
    { name: 'English', languages: ['en-US', 'en'], says: 'already open in another tab' },
    { name: 'French', languages: ['fr-FR', 'fr'], says: 'déjà ouvert dans un autre onglet' },
    { name: 'the first one spoken', languages: ['nl-NL', 'de-AT'], says: 'schon in einem anderen Tab' },
    { name: 'English before French', languages: ['en-GB', 'fr'], says: 'already open in another tab' },
    { name: 'the one chosen in the settings', languages: ['fr-FR'], settings: '{"language":"it"}', says: 'già aperto' },
  ];
  const browser = await launch();
  try {
    const first = await phonePage(browser);
    await first.goto(server.url);
    await firstFrame(first);
    for (const c of cases) {
      if (c.settings) await storeFile(first, 'settings.json', Buffer.from(`${c.settings}\n`));
      const second = await phonePage(browser);
      await second.evaluateOnNewDocument((languages) => {
        Object.defineProperty(Navigator.prototype, 'languages', { configurable: true, get: () => languages });
      }, c.languages);
      await second.goto(server.url);
      await until(second, () => window.turnstoneRefused === true, `${c.name}: the second tab did not refuse`);
      const state = await second.evaluate(() => ({
        notice: document.getElementById('notice').hidden ? '' : document.getElementById('notice').textContent,
        module: typeof window.Module,
        script: performance.getEntriesByType('resource').some((entry) => entry.name.endsWith('turnstone.wasm')),
      }));
      check(state.notice.includes(c.says), `${c.name}: the second tab says "${state.notice}"`);
      check(state.module === 'undefined' && !state.script, `${c.name}: the second tab loaded the game`);
      await second.close();
    }
  } finally {
    await browser.close();
  }
});

// A desktop save folder of those fields with that settings file beside the save.
async function profileWithSettings(fields, settings) {
  const files = await profileFolder(top, build, fields);
  writeFileSync(join(files, 'settings.json'), `${settings}\n`);
  return files;
}

// The settings file lives beside the save in IndexedDB: a switch is copied there as it is switched, and the game
// started again draws the board with it, as the desktop does from the same file.
test('a switch is kept in the browser\'s storage and plays on after a reload', async () => {
  const files = await profileFolder(top, build, ['level=6', 'lives=5', 'hintOn=false']);
  await withPage(async (page, browser) => {
    await startOn(page, files);
    await sleep(1);
    await tap(page, ...settingsButton);
    await sleep(0.6);
    await tap(page, ...symbolsRow);
    await until(page, () => !window.Module.turnstoneStore.syncing, 'the copy did not end');
    await sleep(0.5);
    const kept = await savedFile(page, 'settings.json');
    check(kept && kept.toString() === '{"symbols":true}\n', `kept: ${kept}`);
    const level = [...seed, '--tap', '540,980@0.2', '--at', '2.0'];
    await page.goto(gameUrl(server.url, level));
    await frozen(page);
    const desktop = await profileWithSettings(['level=6', 'lives=5', 'hintOn=false'], '{"symbols":true}');
    await compareWithDesktop(browser, page, 'a level with the symbols kept', level, ['--save-dir', desktop, ...level]);
  });
});

// A system that asks for reduced motion starts the game with less motion: the home tab's title stands still and no
// stones fall, as on the desktop with the switch on, and unlike the desktop with it off.
test('less motion starts on where the system asks for reduced motion', async () => {
  const fields = ['level=2', 'lives=5'];
  const title = [...seed, '--at', '4.9'];  // level 2's title mid-wave
  const still = await profileWithSettings(fields, '{"lessMotion":true}');
  await withPage(async (page, browser) => {
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    await startOn(page, await profileFolder(top, build, fields), title);
    await frozen(page);
    const near = await compareWithDesktop(browser, page, 'the home tab with reduced motion asked', title,
      ['--save-dir', still, ...title]);
    const moving = await desktopFrame(build, ['--save-dir', await profileFolder(top, build, fields), ...title]);
    const apart = await meanDifference(browser, await canvasPng(page), moving);
    figures.push(`mean pixel difference, the same home tab with motion: ${apart.toFixed(2)} of 255`);
    check(apart > 2 * near, `the home tab with motion differs by ${apart.toFixed(2)}, hardly more than ${near.toFixed(2)}`);
  });
});

// The desktop's form of a store that keeps nothing: a save folder whose save file is a folder.
test('storage refused: the game says so and plays on', async () => {
  const files = join(scratch('refused'), 'files');
  mkdirSync(join(files, kSaveFile), { recursive: true });
  await withPage(async (page, browser) => {
    const start = [...seed, '--at', '0.3'];  // while the message shows
    await page.goto(gameUrl(server.url, start));
    await frozen(page);
    check(await page.evaluate(() => window.Module.turnstoneStore.state) === 'refused', 'the store was not refused');
    await compareWithDesktop(browser, page, 'the message of a store refused', start, ['--save-dir', files, ...start]);

    await page.goto(gameUrl(server.url, seed));
    await firstFrame(page);
    await sleep(2.3);
    const before = await frames(page);
    await tap(page, 540, 300);
    await until(page, (count) => window.Module.turnstoneFrames > count, 'play stopped', before);
  }, (page) => page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = function () {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  }));
});

// Storage that fills up after the start: the copy of the next save fails, the page tells the game, whose message
// line then says "Progress cannot be saved!", and play goes on.
test('storage lost later: the copy fails, and play goes on', async () => {
  const files = await profileFolder(top, build, ['level=12', 'lives=5']);
  await withPage(async (page) => {
    await startOn(page, files);
    await sleep(1);
    await page.evaluate(() => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    });
    await tap(page, ...settingsButton);
    await sleep(0.6);
    await tap(page, ...vibrationRow);
    await until(page, () => window.Module.turnstoneStore.failures > 0, 'no copy failed');
    const before = await frames(page);
    await tap(page, ...doneButton);
    await until(page, (count) => window.Module.turnstoneFrames > count, 'play stopped', before);
  });
});

test('each pulse vibrates for its milliseconds with haptics on, and none with them off', async () => {
  for (const haptics of [true, false]) {
    const files = await profileFolder(top, build, ['level=12', 'lives=5', `hapticsOn=${haptics}`]);
    await withPage(async (page) => {
      await startOn(page, files);
      await sleep(0.5);
      await page.evaluate(() => { window.turnstoneVibrations.length = 0; });
      await tap(page, ...settingsButton);
      await sleep(0.6);
      await tap(page, ...doneButton);
      await sleep(0.6);
      const felt = await page.evaluate(() => window.turnstoneVibrations.slice());
      const expected = haptics ? [20, 20] : [];
      check(JSON.stringify(felt) === JSON.stringify(expected),
        `haptics ${haptics}: vibrated ${JSON.stringify(felt)}, not ${JSON.stringify(expected)}`);
    });
  }
});

// The settings' gear and Done each sound a press: a sound started through Web Audio, once the first tap allowed it.
test('the sounds play through Web Audio after the first tap, with sound on, not with it off nor in a hidden tab', async () => {
  for (const sound of [true, false]) {
    const files = await profileFolder(top, build, ['level=12', 'lives=5', `soundOn=${sound}`]);
    await withPage(async (page) => {
      await startOn(page, files);
      await sleep(0.5);
      await tap(page, ...settingsButton);
      await sleep(0.6);
      await tap(page, ...doneButton);
      await sleep(0.6);
      const heard = await page.evaluate(() => ({
        state: window.Module.turnstoneAudio && window.Module.turnstoneAudio.state,
        started: window.turnstoneSoundsStarted,
      }));
      check(heard.state === 'running', `the audio is ${heard.state}`);
      check(sound ? heard.started >= 2 : heard.started === 0, `sound ${sound}: ${heard.started} sounds started`);
      if (!sound) return;
      // The page as a browser leaves it when its tab goes behind another.
      await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        document.dispatchEvent(new Event('visibilitychange'));
        window.turnstoneSoundsStarted = 0;
      });
      await tap(page, ...settingsButton);
      await sleep(0.6);
      const hidden = await page.evaluate(() => [window.Module.turnstoneAudio.state, window.turnstoneSoundsStarted]);
      check(hidden[0] === 'suspended' && hidden[1] === 0, `hidden: the audio is ${hidden[0]}, ${hidden[1]} started`);
    }, (page) => page.evaluateOnNewDocument(() => {
      window.turnstoneSoundsStarted = 0;
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...args) {
        window.turnstoneSoundsStarted += 1;
        return start.apply(this, args);
      };
    }));
  }
});

test('no frame is drawn for 5 s once a move has settled', async () => {
  await withPage(async (page) => {
    await startLevelSix(page);
    await page.evaluate(() => {
      window.turnstoneFrameTimes = [];
      let last = window.Module.turnstoneFrames;
      const watch = (now) => {
        if (window.Module.turnstoneFrames !== last) {
          last = window.Module.turnstoneFrames;
          window.turnstoneFrameTimes.push(now);
        }
        requestAnimationFrame(watch);
      };
      requestAnimationFrame(watch);
    });
    await tap(page, ...levelSixMove);
    await settled(page);
    const times = await page.evaluate(() => window.turnstoneFrameTimes.slice());
    const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
    if (gaps.length) {
      figures.push(`a move's frames: ${times.length}, median gap ${gaps[gaps.length >> 1].toFixed(1)} ms, ` +
        `95th percentile ${gaps[Math.floor(gaps.length * 0.95)].toFixed(1)} ms`);
    }
    const before = await frames(page);
    await sleep(5);
    const after = await frames(page);
    check(after === before, `${after - before} frames drawn while nothing moved`);
  });
});

test('offline, a reload starts from the service worker\'s cache', async () => {
  const offline = await serve(top, site);
  try {
    await withPage(async (page) => {
      await page.goto(offline.url);
      await firstFrame(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.reload();
      await until(page, () => navigator.serviceWorker.controller !== null, 'the service worker took no control');
      await offline.stop();
      await page.reload();
      await firstFrame(page);
    });
  } finally {
    await offline.stop();
  }
});

// A content file broken in the build is refused with its reason, as on the desktop, and nothing aborts: the file's
// bytes are overwritten in a copy of the packed data, where the game's script says they lie.
test('a broken content file is refused with its reason', async () => {
  const record = '/content/Levels/Intro/Intro_5.json';
  const cases = [
    { text: '{"goals": [1, 2}', reason: 'syntax error' },
    { text: '{"nbMoves": 1e400}', reason: 'number overflow' },
  ];
  for (const { text, reason } of cases) {
    const copy = scratch('broken');
    cpSync(site, copy, { recursive: true });
    const placed = readFileSync(join(copy, 'turnstone.js'), 'utf8')
      .match(new RegExp(`"filename":"${record}","start":(\\d+),"end":(\\d+)`));
    check(placed, `the packed data does not list ${record}`);
    const [start, end] = [Number(placed[1]), Number(placed[2])];
    const data = readFileSync(join(copy, 'turnstone.data'));
    data.fill(' ', start, end).write(text, start);
    writeFileSync(join(copy, 'turnstone.data'), data);
    const served = await serve(top, copy);
    try {
      await withPage(async (page) => {
        await page.goto(served.url);
        const errors = await until(page, (file) => {
          const said = window.turnstoneErrors;
          return said.some((line) => line.includes(file) || /abort|uncaught/i.test(line)) && said;
        }, 'the game neither refused the file nor aborted', record).then((answer) => answer.jsonValue());
        const refusal = errors.find((line) => line.includes(record));
        check(refusal && refusal.includes(reason), `no refusal naming ${record} and "${reason}" in: ${errors}`);
        check(!errors.some((line) => /abort|uncaught/i.test(line)), `the game aborted: ${errors}`);
        check(!await page.evaluate(() => Module.turnstoneFirstFrame), 'the game played on broken content');
        await until(page, () => !document.getElementById('notice').hidden, 'the page says nothing of the refusal');
      }, (page) => page.evaluateOnNewDocument(() => {
        window.turnstoneErrors = [];
        const error = console.error.bind(console);
        console.error = (...words) => {
          window.turnstoneErrors.push(words.join(' '));
          error(...words);
        };
        window.addEventListener('error', (event) => window.turnstoneErrors.push(`uncaught: ${event.message}`));
      }));
    } finally {
      await served.stop();
      rmSync(copy, { recursive: true, force: true });
    }
  }
});

// A new build is stood in for by a new cache name in the served copy's service worker.
test('a new build replaces the cache', async () => {
  const copy = scratch('site');
  cpSync(site, copy, { recursive: true });
  const served = await serve(top, copy);
  try {
    await withPage(async (page) => {
      await page.goto(served.url);
      await firstFrame(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const [first] = await page.evaluate(() => caches.keys());
      const worker = join(copy, 'sw.js');
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(first, `${first}-next`));
      await page.reload();
      await firstFrame(page);
      await until(page, async (name) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === name;
      }, 'the old cache stayed', `${first}-next`);
    });
  } finally {
    await served.stop();
    rmSync(copy, { recursive: true, force: true });
  }
});

// A first visit each time (a new profile), measured twice: in a browser that has come up, as a player's has, and in
// one just started, whose GPU process (SwiftShader here) is still starting when the page asks for WebGL.
test('the first frame comes soon after navigation (median of 7)', async () => {
  for (const [kind, settle] of [['a browser that has come up', true], ['a browser just started', false]]) {
    const times = [];
    for (let i = 0; i < 7; ++i) {
      await withPage(async (page) => {
        await page.goto(server.url);
        await firstFrame(page);
        times.push(await page.evaluate(() => window.turnstoneFirstFrameAt ?? performance.now()));
      }, async (page) => {
        if (settle) await page.evaluate(() => new OffscreenCanvas(1, 1).getContext('webgl2'));
        await page.evaluateOnNewDocument(() => {
          window.addEventListener('turnstone-first-frame', () => { window.turnstoneFirstFrameAt = performance.now(); });
        });
      });
    }
    times.sort((a, b) => a - b);
    figures.push(`navigation to first frame, ${kind}: median ${times[3].toFixed(0)} ms of ` +
      `${times.map((t) => t.toFixed(0))}`);
  }
});

server = await serve(top, site);
let failed = 0;
try {
  for (const { name, body } of tests) {
    if (only.length && !only.some((word) => name.includes(word))) continue;
    const started = Date.now();
    try {
      await body();
      console.log(`ok - ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      ++failed;
      console.log(`not ok - ${name}: ${error.message}`);
    }
  }
} finally {
  await server.stop();
}
for (const figure of figures) console.log(`# ${figure}`);
process.exit(failed ? 1 : 0);
