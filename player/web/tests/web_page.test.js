// The packed demo in headless Chromium, played as a player would: the
// title, pages, a choice, the system menu and a save; then a reload, the
// load of that save, the choice taken, a page turned with a gamepad that
// appears while the game runs, and on to the hill.  Every step waits until
// the page shows the desktop player's picture of that step, pixel for
// pixel; the page's sound output is sampled for the MIDI music, a WAV sound
// and the CD track.  The packed folder, compressed as a web host sends it,
// stays within 3 MB.
//   node web_page.test.js PACKED_FOLDER DEMO_GAME VEXRUN WORK_FOLDER
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { Chromium } = require('./chromium');
const { serve } = require('./static_server');
const { makeGoldens } = require('./desktop_goldens');

const [packed, demo, vexrun, work] = process.argv.slice(2);
const MOST_COMPRESSED_BYTES = 3 * 1024 * 1024;
const WIDTH = 640;
const HEIGHT = 480;
// The rows of the save and load menus that show when a save was made: the
// first slot's, and the load menu's automatic save.
const SAVE_TIME_ROWS = [{ top: 138, bottom: 162 }, { top: 424, bottom: 450 }];
// Where the player clicks, in the picture: the first item of the demo's
// choice and the buttons of a message box ("はい" and the "確認" of a box
// with one button).  vexrun's pointer stays at the picture's top-left
// corner, and so does the page's between clicks elsewhere.
const FIRST_CHOICE_ITEM = { x: 60, y: 56 };
const YES_BUTTON = { x: 230, y: 257 };
const OK_BUTTON = { x: 320, y: 257 };
const CORNER = { x: 0, y: 0 };

// The steps: what the player does, and the desktop's picture (run, number)
// the page must then show.  vexrun pictures the screen after each event,
// some one event late (before a transition), and answers message boxes
// itself, so its events and the page's differ there.
const firstRun = ['key Down', 'key Return', ...Array(14).fill('click'), 'right', 'key Down', 'key Return', 'key Down',
                  'key Return', 'key Return', 'key Return', 'right', 'right', 'choose 1', ...Array(4).fill('click'), 'right',
                  'key Up', 'key Up'];
const secondRun = ['key Down', 'key Down', 'key Return', 'key Down', 'key Return', 'key Return', 'choose 1'];
const pages = Array.from({ length: 13 }, (_, i) => ({ input: 'click', golden: ['first', 5 + 2 * i], name: `page ${i + 2}` }));
const steps = [
  { input: null, golden: ['first', 1], name: 'title' },
  { input: 'key Down', golden: ['first', 2], name: 'title, first item' },
  { input: 'key Return', golden: ['first', 3], name: 'first page' },
  ...pages,
  { input: 'click', golden: ['first', 31], name: 'choice' },
  { input: 'right', golden: ['first', 33], name: 'system menu' },
  { input: 'key Down', golden: ['first', 34], name: 'system menu, save' },
  { input: 'key Return', golden: ['first', 35], name: 'save menu' },
  { input: 'key Down', golden: ['first', 36], name: 'save menu, first slot' },
  { input: 'key Return', golden: ['first', 37], name: 'save question' },
  { input: 'yes', golden: ['first', 38], name: 'saved box', ignore: SAVE_TIME_ROWS },
  { input: 'ok', golden: ['first', 40], name: 'save menu, saved', ignore: SAVE_TIME_ROWS },
  { input: 'right', golden: ['first', 42], name: 'system menu again' },
  { input: 'right', golden: ['first', 43], name: 'choice again' },
  { input: 'reload', golden: ['second', 1], name: 'title after reload' },
  { input: 'key Down', golden: ['second', 2], name: 'title, first item' },
  { input: 'key Down', golden: ['second', 3], name: 'title, second item' },
  { input: 'key Return', golden: ['second', 4], name: 'load menu', ignore: SAVE_TIME_ROWS },
  { input: 'key Down', golden: ['second', 5], name: 'load menu, first slot', ignore: SAVE_TIME_ROWS },
  { input: 'key Return', golden: ['second', 6], name: 'load question', ignore: SAVE_TIME_ROWS },
  { input: 'yes', golden: ['second', 7], name: 'the saved choice' },
  { input: 'tap 1', golden: ['first', 44], name: 'first page of the way tapped' },
  { input: 'pad button 1', golden: ['first', 46], name: 'its second line, by the gamepad' },
  { input: 'pad replugged, button 1', golden: ['first', 48], name: 'its third line, by the gamepad plugged in again' },
  { input: 'click', golden: ['first', 50], name: 'the end of the way' },
  { input: 'click', golden: ['first', 52], name: 'the hill' },
  { input: 'right', golden: ['first', 54], name: 'system menu on the hill' },
  { input: 'pad stick up', golden: ['first', 55], name: 'its last item, by the stick' },
  { input: 'pad stick up', golden: ['first', 56], name: 'the item above, by the stick' },
];
// The page where the room's chime starts, the music stopped before it.
const CHIME_PAGE = 'page 9';
// The page where the CD track starts, every other sound stopped before it;
// the track's chords (examples/make_assets.py), a note's frequency each.
const CD_PAGE = 'the hill';
const CD_CHORDS = [[261.63, 329.63, 392.0], [220.0, 261.63, 329.63], [174.61, 220.0, 261.63], [196.0, 246.94, 293.66]];

const KEYS = {
  Down: { key: 'ArrowDown', code: 'ArrowDown', windowsVirtualKeyCode: 40 },
  Return: { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 },
};

// Listens to what the page sends to its speakers: every audio node that
// feeds the destination also feeds an analyser, read at each frame for
// loud samples, and on demand for the pitches that sound.
const SOUND_TAP = `(() => {
  const connect = AudioNode.prototype.connect;
  const analysers = [];
  window.vexLoudAt = [];
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const analyser = target.context.createAnalyser();
      analyser.fftSize = 8192;
      analyser.smoothingTimeConstant = 0;
      connect.call(this, analyser);
      analysers.push(analyser);
    }
    return connect.call(this, target, ...rest);
  };
  // The frequencies of the strongest tones sounding now, strongest first:
  // the spectrum's peaks above -60 dB, each the highest within three bins.
  window.vexBinWidth = () => analysers.length ? analysers[0].context.sampleRate / analysers[0].fftSize : 0;
  window.vexStrongestTones = (count) => {
    const peaks = [];
    for (const analyser of analysers) {
      const levels = new Float32Array(analyser.frequencyBinCount);
      analyser.getFloatFrequencyData(levels);
      for (let i = 3; i < levels.length - 3; ++i) {
        if (levels[i] < -60 || levels.slice(i - 3, i + 4).some((level) => level > levels[i])) continue;
        peaks.push({ frequency: i * vexBinWidth(), level: levels[i] });
      }
    }
    return peaks.sort((a, b) => b.level - a.level).slice(0, count).map((peak) => peak.frequency);
  };
  const samples = new Float32Array(8192);
  const listen = () => {
    for (const analyser of analysers) {
      analyser.getFloatTimeDomainData(samples);
      if (samples.some((sample) => Math.abs(sample) > 0.01)) { window.vexLoudAt.push(performance.now()); break; }
    }
    requestAnimationFrame(listen);
  };
  requestAnimationFrame(listen);
})();`;

// Compares the canvas's picture (below the menu bar) with the golden one,
// the bands of rows in `ignore` left out; the number of pixels that differ.
const COMPARE = `window.vexDiffering = (golden, ignore) => {
  const canvas = document.getElementById('canvas');
  const top = canvas.height - ${HEIGHT};
  const shown = canvas.getContext('2d').getImageData(0, top, ${WIDTH}, ${HEIGHT}).data;
  let differing = 0;
  for (let y = 0; y < ${HEIGHT}; ++y) {
    if (ignore.some((band) => y >= band.top && y < band.bottom)) continue;
    for (let i = y * ${WIDTH} * 4, end = i + ${WIDTH} * 4; i < end; i += 4) {
      if (shown[i] !== golden[i] || shown[i + 1] !== golden[i + 1] || shown[i + 2] !== golden[i + 2]) ++differing;
    }
  }
  return differing;
};
window.vexLoadGolden = async (base64) => {
  const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
  const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = new OffscreenCanvas(${WIDTH}, ${HEIGHT});
  const context = canvas.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  window.vexGolden = context.getImageData(0, 0, ${WIDTH}, ${HEIGHT}).data;
  return true;
};`;

// A gamepad as a browser shows one once it has been used: from now on
// navigator.getGamepads answers with it, and the page hears
// "gamepadconnected".  Each reading is kept with the time of the frame it
// came in (document.timeline's, one a frame).
const GAMEPAD = `(() => {
  const tell = (type, gamepad) => {
    const event = new Event(type);
    event.gamepad = gamepad;
    window.dispatchEvent(event);
  };
  const plugIn = () => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    const pad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: performance.now(),
                  axes: [0, 0, 0, 0], buttons };
    tell('gamepadconnected', pad);
    return pad;
  };
  let pad = plugIn();
  window.vexPadReadIn = [];
  Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: () => {
    vexPadReadIn.push(document.timeline.currentTime);
    return [pad, null, null, null];
  } });
  // A button pressed or released, an axis moved, or the pad unplugged and
  // plugged in again; the readings so far.
  window.vexPadChange = ({ button, pressed, axis, value, replug }) => {
    if (replug) {
      tell('gamepaddisconnected', { ...pad, connected: false });
      pad = plugIn();
    }
    if (button !== undefined) pad.buttons[button] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
    if (axis !== undefined) pad.axes[axis] = value;
    pad.timestamp = performance.now();
    return vexPadReadIn.length;
  };
})()`;

// What is done with the gamepad: button 1 (the first of the browser's
// buttons) pressed and released, so after the pad was unplugged and plugged
// in again, the stick's y axis to its top and back.
const PRESS_BUTTON_1 = [{ button: 0, pressed: true }, { button: 0, pressed: false }];
const PAD_INPUTS = {
  'pad button 1': PRESS_BUTTON_1,
  'pad replugged, button 1': [{ replug: true }, ...PRESS_BUTTON_1],
  'pad stick up': [{ axis: 1, value: -1 }, { axis: 1, value: 0 }],
};

// The gamepad appears at its first use; each change is kept until the page
// has read it.
async function usePad(page, changes) {
  if (!(await page.evaluate('Boolean(window.vexPadChange)'))) await page.evaluate(GAMEPAD);
  for (const change of changes) {
    const reads = await page.evaluate(`vexPadChange(${JSON.stringify(change)})`);
    await page.waitFor(`vexPadReadIn.length > ${reads}`, `the page to read the gamepad's ${JSON.stringify(change)}`);
  }
  const readIn = await page.evaluate('vexPadReadIn');
  assert.strictEqual(new Set(readIn).size, readIn.length, `the gamepad was read more than once in a frame: ${readIn}`);
}

async function pictureToCss(page, point) {
  return page.evaluate(`(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    return { x: box.left + (${point.x} + 0.5) * scale, y: box.top + (canvas.height - ${HEIGHT} + ${point.y} + 0.5) * scale };
  })()`);
}

async function click(page, button, point) {
  const at = await pictureToCss(page, point);
  await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...at });
  await page.send('Input.dispatchMouseEvent', { type: 'mousePressed', button, clickCount: 1, ...at });
  await page.send('Input.dispatchMouseEvent', { type: 'mouseReleased', button, clickCount: 1, ...at });
  if (point !== CORNER) await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...(await pictureToCss(page, CORNER)) });
}

// A finger on the touch screen, lifted where it touched.
async function tap(page, point) {
  const at = await pictureToCss(page, point);
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function give(page, input, url) {
  if (input === 'reload') {
    // Everything the player wrote is in IndexedDB before the page goes.
    await page.waitFor('!Module.vexWriting()', 'the saved files written through');
    await page.navigate(url);
    return;
  }
  if (input === 'tap 1') return tap(page, FIRST_CHOICE_ITEM);
  if (PAD_INPUTS[input]) return usePad(page, PAD_INPUTS[input]);
  const clicks = { click: CORNER, yes: YES_BUTTON, ok: OK_BUTTON };
  if (clicks[input]) return click(page, 'left', clicks[input]);
  if (input === 'right') return click(page, 'right', CORNER);
  const key = KEYS[input.replace(/^key /, '')];
  await page.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
}

// Waits until the three strongest tones the page sounds are a chord of the
// CD track: neither the WAV sounds (noise and high tones) nor the MIDI
// music (one voice and a bass) sound so.
async function hearCdTrack(page) {
  const chords = JSON.stringify(CD_CHORDS);
  const isChord = `((tones) => tones.length === 3 && ${chords}.some((chord) =>
    chord.every((note) => tones.some((tone) => Math.abs(tone - note) < 2 * vexBinWidth()))))(vexStrongestTones(3))`;
  try {
    await page.waitFor(isChord, 'a chord of the CD track', 10000);
  } catch (error) {
    const tones = await page.evaluate('vexStrongestTones(3)');
    throw new Error(`${error.message}\nthe strongest tones: ${tones.map((tone) => tone.toFixed(1)).join(', ')} Hz`);
  }
}

function checkCompressedSize() {
  const sizes = fs.readdirSync(packed).map((name) => zlib.gzipSync(fs.readFileSync(path.join(packed, name)), { level: 9 }).length);
  const total = sizes.reduce((sum, size) => sum + size, 0);
  console.log(`the packed demo is ${total} bytes compressed`);
  assert(total <= MOST_COMPRESSED_BYTES, `the packed demo is ${total} bytes compressed, more than 3 MB`);
}

async function main() {
  checkCompressedSize();
  const goldens = makeGoldens(vexrun, demo, path.join(work, 'goldens'), firstRun, secondRun);
  const { url, server } = await serve(path.resolve(packed));
  const browser = await Chromium.launch();
  const reached = {};
  try {
    const page = await browser.newPage(WIDTH, 640);
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: SOUND_TAP + COMPARE });
    await page.navigate(url);
    for (const step of steps) {
      if (step.input) await give(page, step.input, url);
      await page.waitFor('window.Module && Module.vexStartedAt', 'the player to start');
      const png = goldens[step.golden[0]](step.golden[1]).toString('base64');
      await page.evaluate(`vexLoadGolden(${JSON.stringify(png)})`);
      const ignore = JSON.stringify(step.ignore || []);
      try {
        await page.waitFor(`vexDiffering(vexGolden, ${ignore}) === 0`, `the picture of "${step.name}"`);
      } catch (error) {
        const shown = await page.evaluate("document.getElementById('canvas').toDataURL('image/png')");
        const file = path.join(work, 'failed-step.png');
        fs.writeFileSync(file, Buffer.from(shown.split(',')[1], 'base64'));
        const differing = await page.evaluate(`vexDiffering(vexGolden, ${ignore})`);
        throw new Error(`${error.message}\n${differing} pixels differ; the page's picture is ${file}\n${page.console.join('\n')}`);
      }
      reached[step.name] = await page.evaluate('performance.now()');
      if (step.name === 'title' && !reached.firstShown) {
        reached.firstShown = reached.title;
        console.log(`the title showed ${Math.round(reached.title)} ms after the page began to load`);
      }
      if (step.name === 'first page') {
        const loud = await page.evaluate('vexLoudAt.length');
        assert(loud > 0, 'no sound came out while the title played its MIDI music');
      }
      if (step.name === CHIME_PAGE) {
        await page.waitFor(`vexLoudAt.some((time) => time > ${reached[CHIME_PAGE]})`, 'the chime (a WAV sound)', 5000);
      }
      if (step.name === CD_PAGE) await hearCdTrack(page);
      console.log(`ok: ${step.name}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(`FAIL: ${error.message}`);
  process.exit(1);
});
