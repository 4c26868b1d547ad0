import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {test} from 'node:test';

import {bareBand, browsers, build, introTicks, makerButton, Phone, upright} from './phone.js';

const sideways = [844, 390];
const titleShareButton = [910, 50];

/** The leftmost column of the screen's picture, in CSS pixels, that is not black: where the game's area begins. */
async function leftEdge(phone) {
  const png = (await phone.screenshot()).toString('base64');
  return phone.evaluate(async data => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const {data: pixels} = context.getImageData(0, 0, bitmap.width, bitmap.height);
    for (let x = 0; x < bitmap.width; ++x) {
      for (let y = 0; y < bitmap.height; ++y) {
        const at = (y * bitmap.width + x) * 4;
        if (pixels[at] + pixels[at + 1] + pixels[at + 2] > 30) return x * innerWidth / bitmap.width;
      }
    }
    return null;
  }, png);
}

const soundState = phone => phone.evaluate(() => sources[0].context.state);

for (const browser of browsers) {
  test(`held upright, a phone asks to be turned, its time and sound stand and it takes no touch; turned, it plays on (${browser})`, async t => {
    const phone = await Phone.take(t, {browser});
    phone.pretendTouch();
    await phone.load();
    await phone.tap(bareBand);
    for (let tries = 0; await phone.evaluate(() => sources.length === 0); ++tries) {
      assert.ok(tries < 100, 'the intro makes no sound');
      await phone.tick(8);
    }
    const before = await phone.screenshot();

    await phone.resize(...upright[browser]);
    await phone.tick(0);
    await phone.screenshot('turn-the-phone');
    assert.match(await phone.visibleText(), /横向き[\s\S]*Turn your phone/);
    assert.equal(await soundState(phone), 'suspended');
    await phone.tap(makerButton);
    await phone.tick(120);

    await phone.resize(...sideways);
    await phone.tick(0);
    assert.ok(before.equals(await phone.screenshot()), 'the game went on while it asked to be turned');
    assert.equal(await phone.visibleText(), '');
    assert.equal(await soundState(phone), 'running');
    assert.deepEqual(await phone.evaluate(() => opened), []);
    await phone.tick(30);
    assert.ok(!before.equals(await phone.screenshot()));
    await phone.tap(makerButton);
    assert.equal(await phone.evaluate(() => opened.length), 1);
    await phone.assertNoFaults();
  });
}

for (const browser of browsers) {
  test(`a cutout that moves to the other side, with no change of size, fits the game again (${browser})`, async t => {
    const phone = await Phone.take(t, {browser});
    await phone.load();
    await phone.tick(introTicks);
    const cutout = side => phone.evaluate(rule => {
      document.querySelector('#cutout')?.remove();
      document.head.append(Object.assign(document.createElement('style'), {id: 'cutout', textContent: `#usable { ${rule} }`}));
    }, side);

    await cutout('left: 40px');
    await phone.tick(1);
    const onTheLeft = await leftEdge(phone);
    await cutout('right: 40px');
    await phone.tick(1);
    assert.ok(Math.abs(onTheLeft - await leftEdge(phone) - 40) <= 1, `${onTheLeft} to ${await leftEdge(phone)}`);
    await phone.assertNoFaults();
  });
}

/** Each page that the workers are given to decode, with the part of its size, and whether the game waited. */
function watchDecodes() {
  window.decodes = [];
  window.waitedAfterStart = false;
  const {postMessage} = Worker.prototype;
  Worker.prototype.postMessage = function (message, ...rest) {
    if (message?.scale) decodes.push([message.file, message.scale]);
    return postMessage.call(this, message, ...rest);
  };
  addEventListener('DOMContentLoaded', () => new MutationObserver(() => {
    waitedAfterStart ||= Boolean(window.started) && document.body.dataset.state === 'waiting';
  }).observe(document.body, {attributeFilter: ['data-state']}));
}

for (const browser of browsers) {
  test(`grown, the view has the pages on the screen decoded again with more pixels, once each, and the picture stays (${browser})`, async t => {
    const phone = await Phone.take(t, {browser, viewport: {width: 480, height: 240}});
    phone.prepare(watchDecodes);
    await phone.load();
    // As fast as a phone runs it, so that the files fetched ahead come as the game goes on.
    await phone.tickInRealTime(introTicks);
    const before = await phone.evaluate(() => {
      window.started = true;
      return decodes.slice();
    });
    await phone.resize(1200, 780);
    await phone.tickInRealTime(120);
    const decodes = await phone.evaluate(() => decodes);
    const waited = await phone.evaluate(() => waitedAfterStart);

    const soft = new Set(before.map(([file]) => file));
    const sharpened = decodes.slice(before.length).filter(([file]) => soft.has(file));
    t.diagnostic(`decoded small: ${before.map(([file, scale]) => `${file} ${scale}`).join(', ')}; again: ${sharpened.map(([file, scale]) => `${file} ${scale}`).join(', ')}`);
    assert.ok(sharpened.length > 0 && sharpened.every(([file, scale]) => scale > before.find(([soft]) => soft === file)[1]));
    const pairs = decodes.map(pair => pair.join(' '));
    assert.deepEqual(pairs.filter((pair, index) => pairs.indexOf(pair) !== index), []);
    assert.equal(waited, false, 'the picture waited for the sharper pages');
    await phone.assertNoFaults();
  });
}

for (const browser of browsers) {
  test(`pages and sounds whose fetches ahead failed are fetched again at need: the battle waits only for a page, with a Try again that fetches it, and goes on (${browser})`, async t => {
    const [firstVisit] = JSON.parse(execFileSync(`${build}release/rumika_recorder`));
    const phone = await Phone.take(t, {browser});
    phone.prepare(() => sessionStorage.setItem('loads', Number(sessionStorage.getItem('loads')) + 1));
    // The win presentation's and the result board's pages, which the lesson first needs near its end, and every
    // sound: the network is lost from the first picture on, while all of them are fetched ahead.
    const lost = '/art/(win|result)-0\\.webp|/audio/';
    const said = [];
    let restoredAt = null;
    await phone.replay(firstVisit, `fetched-again-${browser}`, {onLoad: async () => {
      await phone.failRequests(lost);
      await phone.whenAFileFails(async () => {
        said.push(await phone.visibleText());
        await phone.screenshot('file-try-again');
        if (said.length === 1) return phone.evaluate(() => document.querySelector('button').click());
        await phone.restoreRequests();
        restoredAt ??= await phone.evaluate(() => performance.now());
        await phone.evaluate(() => document.querySelector('button').click());
      });
    }});

    assert.equal(await phone.saved(), firstVisit.save);
    assert.equal(await phone.evaluate(() => sessionStorage.getItem('loads')), '1');
    // Asked once more with the network still lost, and then with it back.
    assert.equal(said.length, 2);
    for (const text of said) assert.match(text, /could not be loaded/);
    const cues = await phone.cuesOnceHeard();
    assert.ok(cues.some(({askedAt, startedAt}) => askedAt < restoredAt && !startedAt), 'a sound was played with the network lost');
    assert.ok(cues.some(({askedAt, heardAt}) => askedAt > restoredAt && heardAt), 'no sound was heard once the network was back');
    phone.faults = phone.faults.filter(fault => !/Failed to load resource/.test(fault));
    await phone.assertNoFaults();
  });
}

// WebKitGTK's driver can neither cut the network nor fail a module's request.
test('with no network after the page itself has come, the page says so, and its Try again loads it only once the network is back', async t => {
  const phone = await Phone.take(t);
  await phone.failRequests('/games/rumika/[^?]');
  await phone.load();
  assert.match(await phone.visibleText(), /could not be loaded/);
  let loads = 0;
  phone.page.on('load', () => ++loads);

  await phone.page.click('button');
  await phone.page.waitForFunction(() => !document.querySelector('button').disabled, null, {polling: 20});
  assert.equal(loads, 0);
  assert.match(await phone.visibleText(), /could not be loaded/);

  await phone.restoreRequests();
  await Promise.all([phone.page.waitForEvent('load'), phone.page.click('button')]);
  await phone.tick(0);
  assert.equal(await phone.visibleText(), '');
});

for (const browser of browsers) {
  test(`where the sound's own decoder could not be fetched, it is fetched again for the next sound (${browser}, refusing Ogg)`, async t => {
    const phone = await Phone.take(t, {browser, refuseOgg: true});
    await phone.failRequests('/vorbis\\.wasm');
    await phone.load();
    await phone.tap(bareBand);
    await phone.tickInRealTime(introTicks);
    await phone.restoreRequests();
    const restoredAt = await phone.evaluate(() => performance.now());
    await phone.tap(titleShareButton);
    await phone.tickInRealTime(120);

    const cues = await phone.cuesOnceHeard();
    t.diagnostic(cues.map(({cue, askedAt, heardAt}) => `${cue} ${Math.round(askedAt)} ${heardAt ? 'heard' : 'not heard'}`).join(', '));
    assert.ok(cues.some(({askedAt, startedAt}) => askedAt < restoredAt && !startedAt));
    assert.ok(cues.some(({askedAt, heardAt}) => askedAt > restoredAt && heardAt));
    phone.faults = phone.faults.filter(fault => !/Failed to load resource/.test(fault));
    await phone.assertNoFaults();
  });
}
