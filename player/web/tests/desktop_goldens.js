// The desktop player's screens at the steps the web test takes: vexrun
// plays the same input in copies of the demo (the times of their files
// kept, as saves need) and writes a picture after every event.
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

// Plays `events` (vexrun input lines) in `game`, keeping what it writes;
// the pictures it wrote, by their number from 1.
function playWithShots(vexrun, game, events, shots) {
  const input = path.join(shots, '..', path.basename(shots) + '.txt');
  fs.writeFileSync(input, events.flatMap((event) => [event, 'shot']).join('\n') + '\n');
  execFileSync(vexrun, ['--write-state', '--shots', shots, '--input', input, game], { stdio: 'ignore' });
  const files = fs.readdirSync(shots).filter((name) => name.endsWith('.png')).sort();
  return (number) => {
    const file = files.find((name) => name.startsWith(String(number).padStart(4, '0') + '-'));
    if (!file) throw new Error(`vexrun wrote no picture ${number} in ${shots}`);
    return fs.readFileSync(path.join(shots, file));
  };
}

// Two runs: the first plays from the title to a save at the choice, the
// second, in a copy of what the first left, loads that save.
function makeGoldens(vexrun, demo, work, firstRun, secondRun) {
  const first = path.join(work, 'first');
  const second = path.join(work, 'second');
  fs.cpSync(demo, first, { recursive: true, preserveTimestamps: true });
  const firstShots = playWithShots(vexrun, first, firstRun, path.join(work, 'first-shots'));
  fs.cpSync(first, second, { recursive: true, preserveTimestamps: true });
  const secondShots = playWithShots(vexrun, second, secondRun, path.join(work, 'second-shots'));
  return { first: firstShots, second: secondShots };
}

module.exports = { makeGoldens };
