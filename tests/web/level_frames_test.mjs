// A standard level's board and the end-of-level panel drawn by the web app against the desktop game:
// node level_frames_test.mjs TOP BUILD SITE [NAME...]. Prints one line per frame and its difference; ends with
// status 1 when any frame differs too much.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  canvasPng, desktopFrame, dump, frozen, gameUrl, kSaveFile, launch, meanDifference, phonePage, profileFolder,
  savedFile, seedSave, serve, until,
} from './browser.mjs';

const [top, build, site, ...only] = process.argv.slice(2);

// As in app_test.mjs: the rasterisers differ in edges, never in what is drawn where.
const kMostDifference = 3;
const seed = ['--seed', '7'];
const taps = (list) => list.flatMap((t) => ['--tap', t]);

// The lesson played to its win with seed 7: its three panels, its six prescribed moves, the hand-over panel, then
// the black stone at (3,4), which turns a group of twelve white and meets the goal at once.
const lessonWon = taps([
  '540,300@1.2', '540,300@3.4', '540,300@5.6',
  '682,1191@7.2', '253,903@10.0', '539,903@14.5', '539,1047@17.2', '539,1191@21.2', '825,1047@26.3',
  '540,300@32.8', '825,903@35',
]);

// Level 6 is started by the home tab's play button; with seed 7 its cell (1,3) is a move.
const levelSix = ['level=6', 'lives=5', 'hintOn=false'];

// Each frame: its name, the save fields it starts from (none: a new profile), the game's arguments, the game time
// it is drawn at and the level the save must then stand at, so a frame that misses its screen cannot pass.
const frames = [
  ['a standard level\'s board (level 6)', levelSix, taps(['540,980@0.2']), 2.7, 6],
  ['a standard level\'s board in a move', levelSix, taps(['540,980@0.2', '611,1259@2.3333']), 2.7833, 6],
  ['the end panel counting its stars', null, lessonWon, 43, 2],
  ['the end panel at rest after the count', null, lessonWon, 55, 2],
];

const server = await serve(top, site);
let failed = 0;
try {
  for (const [name, fields, args, at, level] of frames) {
    if (only.length && !only.some((word) => name.includes(word))) continue;
    const shot = [...seed, ...args, '--at', String(at)];
    const files = fields && await profileFolder(top, build, fields);
    const browser = await launch();
    try {
      const page = await phonePage(browser);
      if (files) await seedSave(page, server.url, readFileSync(join(files, kSaveFile)));
      await page.goto(gameUrl(server.url, shot));
      await frozen(page);
      await until(page, () => !window.Module.turnstoneStore.syncing && !window.Module.turnstoneStore.again,
        'the save was never copied');
      const bytes = await savedFile(page);
      const saved = bytes && (await dump(build, bytes)).level;
      if (saved !== level) throw new Error(`the save stands at level ${saved}, not ${level}`);
      const web = await canvasPng(page);
      const desktop = await desktopFrame(build, files ? ['--save-dir', files, ...shot] : shot);
      const difference = await meanDifference(browser, web, desktop);
      const ok = difference <= kMostDifference;
      if (!ok) ++failed;
      console.log(`${ok ? 'ok' : 'not ok'} - ${name} draws as on the desktop`);
      console.log(`# mean pixel difference, ${name}: ${difference.toFixed(2)} of 255`);
    } catch (error) {
      ++failed;
      console.log(`not ok - ${name}: ${error.message}`);
    } finally {
      await browser.close();
    }
  }
} finally {
  await server.stop();
}
process.exit(failed ? 1 : 0);
