import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {test} from 'node:test';

import {build, Phone} from './phone.js';

const touchTypes = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'};
const screenshotEvery = 240;

/** Loads the page and makes the recorded touches as real ones, each on its tick, until the tick `end`. */
async function replay(phone, {seed, touches, end}, name) {
  await phone.load(seed);
  let now = 0;
  const runTo = async tick => {
    while (now < tick) {
      const next = Math.min(tick, now + screenshotEvery - now % screenshotEvery);
      await phone.tick(next - now);
      now = next;
      if (now % screenshotEvery === 0 || now === end) await phone.screenshot(`${name}-${String(now).padStart(5, '0')}`);
    }
  };
  for (const {tick, move, place} of touches) {
    await runTo(tick);
    await phone.touch(touchTypes[move], ...(move === 'up' ? [] : [place]));
  }
  await runTo(end);
}

test('from the first load through the tutorial to the main page, and the level outlasts a reload', async t => {
  const [firstVisit, secondVisit] = JSON.parse(execFileSync(`${build}release/rumika_recorder`));
  const phone = await Phone.take(t);

  await replay(phone, firstVisit, 'first-visit');
  assert.match(await phone.saved(), /^ruaLV = 1$/m);
  assert.equal(await phone.saved(), firstVisit.save);
  assert.ok(await phone.page.evaluate(() => sources.some(source => source.loop)), 'no music was played');

  // The main page saves again, so a record that had not been read back would now be overwritten.
  await replay(phone, secondVisit, 'second-visit');
  assert.match(await phone.saved(), /^ruaLV = 1$/m);
  assert.equal(await phone.saved(), secondVisit.save);
  phone.assertNoFaults();
});
