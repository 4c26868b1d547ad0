import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readdirSync, readFileSync} from 'node:fs';
import {test} from 'node:test';

import {build, describe, Phone, setups, site} from './phone.js';

const screenshotEvery = 240;
/** A cue that its track replaces sooner than this may be cut off before it is heard. */
const shortestHearing = 50;

/** Loads the page and makes the recorded touches as real ones, with a screenshot now and then. */
async function replay(phone, visit, name) {
  await phone.load(visit.seed);
  await phone.replay(visit, {realTime: true, every: screenshotEvery,
    onTick: now => phone.screenshot(`${name}-${String(now).padStart(5, '0')}`)});
}

/** Every cue that plays long enough before its track moves on must reach the output. Counts by cue. */
async function assertHeard(t, phone) {
  const cues = await phone.cuesOnceHeard();
  const trackOf = cue => (cue.startsWith('sound ') ? cue : cue.split(' ')[0]);
  const counts = {};
  cues.forEach(({cue, askedAt, startedAt, heardAt}, index) => {
    if (cue === 'music stops') return;
    const next = cues.slice(index + 1).find(later => trackOf(later.cue) === trackOf(cue));
    const mustBeHeard = !next || next.askedAt - askedAt >= shortestHearing;
    const count = (counts[cue] ??= {asked: 0, heard: 0, cutShort: 0});
    count.asked += 1;
    count.heard += Boolean(heardAt);
    count.cutShort += !mustBeHeard;
    const started = startedAt ? `started ${Math.round(startedAt - askedAt)} ms after` : 'never started';
    assert.ok(heardAt || !mustBeHeard, `${cue}, asked ${Math.round(askedAt)} ms after the load, ${started}, was not heard`);
  });
  t.diagnostic(`cues asked, heard, cut short: ${Object.entries(counts).map(([cue, {asked, heard, cutShort}]) =>
    `${cue} ${asked}/${heard}/${cutShort}`).join(', ')}`);
  return cues;
}

/** The length in samples that a file's last page gives. */
function lengthOf(file) {
  const bytes = readFileSync(file);
  return Number(bytes.readBigInt64LE(bytes.lastIndexOf('OggS') + 6));
}

/** The piece of music that the page last looped is whole, and its end runs into its start without a step. */
async function assertSeamless(t, phone) {
  const music = Object.fromEntries(readdirSync(`${site}audio/music`).map(name => [
    Number(name.slice(0, 2)), lengthOf(`${site}audio/music/${name}`) / 44100]));
  const {cue, seconds, ...steps} = await phone.evaluate(async () => {
    const {buffer, cue} = sources.findLast(source => source.loop);
    const frames = 2048;
    const output = new OfflineAudioContext(buffer.numberOfChannels, frames, buffer.sampleRate);
    const looped = new AudioBufferSourceNode(output, {buffer, loop: true});
    looped.connect(output.destination);
    looped.start(0, (buffer.length - frames / 2) / buffer.sampleRate);
    const heard = await output.startRendering();
    let [seam, elsewhere] = [0, 0];
    for (let channel = 0; channel < heard.numberOfChannels; ++channel) {
      const samples = heard.getChannelData(channel);
      for (let index = 1; index < frames; ++index) {
        const step = Math.abs(samples[index] - samples[index - 1]);
        if (index === frames / 2) seam = Math.max(seam, step);
        else elsewhere = Math.max(elsewhere, step);
      }
    }
    return {cue, seconds: buffer.duration, seam, elsewhere};
  });
  t.diagnostic(`${cue}: ${seconds} s, against ${music[cue.split(' ')[1]]} s in its file; ${JSON.stringify(steps)}`);
  assert.ok(Math.abs(seconds - music[cue.split(' ')[1]]) < 1e-4, `${cue} lasts ${seconds} s`);
  assert.ok(steps.seam <= steps.elsewhere, `${cue} steps by ${steps.seam} where it loops`);
}

for (const setup of setups) {
  test(`from the first load through the tutorial to the main page, heard, and the level outlasts a reload (${describe(setup)})`, async t => {
    const [firstVisit, secondVisit] = JSON.parse(execFileSync(`${build}release/rumika_recorder`));
    const phone = await Phone.take(t, setup);
    const name = setup.refuseOgg ? "-refusing-ogg" : "";

    await replay(phone, firstVisit, `first-visit${name}`);
    assert.match(await phone.saved(), /^ruaLV = 1$/m);
    assert.equal(await phone.saved(), firstVisit.save);
    const cues = await assertHeard(t, phone);
    assert.ok(cues.some(({loop}) => loop), 'no music was played');
    await assertSeamless(t, phone);

    // The main page saves again, so a record that had not been read back would now be overwritten.
    await replay(phone, secondVisit, `second-visit${name}`);
    assert.match(await phone.saved(), /^ruaLV = 1$/m);
    assert.equal(await phone.saved(), secondVisit.save);
    await phone.assertNoFaults();
  });
}
