// The save as a phone's browser keeps it: two copies of the game open at once, and storage that is full or
// refused, or holds a damaged record.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {test} from 'node:test';

import {browsers, build, Phone, subPath} from './phone.js';

/** A newcomer's first visit, through the lesson, and a second, from the title to the main page. */
const [firstVisit, secondVisit] = JSON.parse(execFileSync(`${build}release/rumika_recorder`));

/**
 * A record from before there was a second store, after the lesson and with the experience for two more levels,
 * its keys in another order than the game's: so the game's first write changes it, and the main page's level
 * check raises the level and saves again.
 */
const earlier = (() => {
  const lines = firstVisit.save.replace(/^EXPcount = 0$/m, 'EXPcount = 35').trimEnd().split('\n');
  return `${[lines.find(line => line.startsWith('savedflag')), ...lines.filter(line => !line.startsWith('savedflag'))].join('\n')}\n`;
})();
/** The record that the second visit leaves from `earlier`. */
const afterMainPage = secondVisit.save.replace(/^ruaLV = 1$/m, 'ruaLV = 3').replace(/^EXPcount = 0$/m, 'EXPcount = 5');

const elsewhere = /another tab or window/;
const notSaved = /could not be saved/;
const notRead = /this is a new game/;

/** A page of the site's origin that runs none of the game, to put a record in place before the game is opened. */
const blank = {'blank.html': '<!DOCTYPE html><title>blank</title><link rel="icon" href="data:,">'};

async function seed(phone, items) {
  await phone.goTo(`${phone.origin}${subPath}blank.html`);
  await phone.evaluate(list => Object.entries(list).forEach(([key, text]) => localStorage.setItem(key, text)), items);
}

/** A damaged record: `earlier` with a line of `length` that no reader takes, and no end of line. */
function seedDamaged(phone, length) {
  return phone.evaluate(([record, junk]) => localStorage.setItem('rumika/save', record + '#'.repeat(junk)), [earlier, length]);
}

/** Waits for `check` of the page to come true, as the page answers some events a few tasks later. */
async function until(phone, check, arg) {
  for (const deadline = Date.now() + 10_000; !(await phone.evaluate(check, arg));) {
    assert.ok(Date.now() < deadline, `never: ${check}`);
    await new Promise(resolve => setTimeout(resolve, 50));
  }
}

/**
 * Drags and taps where the game has buttons, beside the notice's own, and lets the game's time run: across the
 * stage, the title's start under the notice's words, and the title's share button. The drag comes first, since
 * Chromium's touch emulation takes a tap and a drag after it for a double-tap zoom, and then makes no clicks.
 */
async function touchBeside(phone) {
  await phone.touch('touchStart', [200, 300]);
  await phone.touch('touchMove', [700, 300]);
  await phone.touch('touchEnd');
  for (const place of [[480, 200], [910, 50]]) await phone.tap(place);
  await phone.tick(240);
}

const saysSo = (phone, words) => until(phone, source => new RegExp(source).test(document.body.innerText), words.source);
const saysNothingOf = (phone, words) => until(phone, source => !new RegExp(source).test(document.body.innerText), words.source);

/** Counts every write that the page makes to either store, and each request for lasting storage. */
function countWrites() {
  window.writes = 0;
  window.persistAsked = 0;
  const {setItem} = Storage.prototype;
  Storage.prototype.setItem = function (...args) {
    ++writes;
    return setItem.apply(this, args);
  };
  const {put} = IDBObjectStore.prototype;
  IDBObjectStore.prototype.put = function (...args) {
    ++writes;
    return put.apply(this, args);
  };
  const persist = navigator.storage?.persist;
  if (persist) navigator.storage.persist = () => (++persistAsked, persist.call(navigator.storage));
}

/**
 * Makes storage fail as the address's `fault` says, until the test sets `storageFault` to null: 'full', where
 * both stores refuse every write as over their quota; 'localFull', where only local storage does; or 'refused',
 * where both refuse all access, as a browser that blocks a site's storage does.
 */
function fakeStorageFaults() {
  window.storageFault = new URLSearchParams(location.search).get('fault');
  const over = () => new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  const insecure = () => new DOMException('The operation is insecure.', 'SecurityError');
  const {setItem} = Storage.prototype;
  Storage.prototype.setItem = function (...args) {
    if (storageFault === 'full' || storageFault === 'localFull') throw over();
    return setItem.apply(this, args);
  };
  // A transaction that would go over the quota is undone.
  const {put} = IDBObjectStore.prototype;
  IDBObjectStore.prototype.put = function (...args) {
    const request = put.apply(this, args);
    if (storageFault === 'full') this.transaction.abort();
    return request;
  };
  const owner = Object.hasOwn(window, 'localStorage') ? window : Window.prototype;
  const {get} = Object.getOwnPropertyDescriptor(owner, 'localStorage');
  Object.defineProperty(window, 'localStorage', {configurable: true, get() {
    if (storageFault === 'refused') throw insecure();
    return get.call(window);
  }});
  const {open} = IDBFactory.prototype;
  IDBFactory.prototype.open = function (...args) {
    if (storageFault === 'refused') throw insecure();
    return open.apply(this, args);
  };
}

for (const browser of browsers) {
  test(`two pages of one browser lose nothing, and the one opened first says so and stands (${browser})`, async t => {
    const first = await Phone.take(t, {browser, files: blank});
    first.prepare(countWrites);
    await first.load(secondVisit.seed);
    const second = await first.another();
    await second.load(firstVisit.seed);

    // The first page stands: it says so, and its game's time stands.
    await saysSo(first, elsewhere);
    await saysNothingOf(second, elsewhere);
    const standing = await first.screenshot('save-elsewhere');
    const writesBefore = await first.evaluate(() => writes);

    // The second wins the lesson and saves; the first, touched and left to run, neither moves nor writes.
    await second.play(firstVisit);
    assert.equal(await second.saved(), firstVisit.save);
    await touchBeside(first);
    assert.ok(standing.equals(await first.screenshot()), 'the game went on beneath the notice');
    assert.equal(await first.evaluate(() => writes), writesBefore);
    // WebKitGTK has no way to ask.
    const offered = await second.evaluate(() => Boolean(navigator.storage?.persist));
    assert.equal(await second.evaluate(() => persistAsked), Number(offered), 'lasting storage was not asked for once');

    // Its button starts it afresh from the newest record, and now the second stands.
    await first.reloadBy(() => first.tapElement('#elsewhere button'));
    await saysSo(second, elsewhere);
    await saysNothingOf(first, elsewhere);
    await first.play(secondVisit);
    assert.equal(await first.saved(), secondVisit.save);
    await touchBeside(second);
    assert.equal(await second.saved(), secondVisit.save);
    await first.assertNoFaults();
    await second.assertNoFaults();
  });
}

// WebKit's driver cannot bring one of its windows to the front, nor focus it.
test('a page brought to the front takes the save back, unless another has saved since (chromium)', async t => {
  const first = await Phone.take(t, {files: blank});
  await seed(first, {'rumika/save': earlier});
  await first.load(secondVisit.seed);
  const second = await first.another();
  await second.load(secondVisit.seed);
  await saysSo(first, elsewhere);
  // Otherwise each page is told that it has the focus, always.
  for (const phone of [first, second]) await phone.devTools.send('Emulation.setFocusEmulationEnabled', {enabled: false});

  await first.page.bringToFront();
  await saysNothingOf(first, elsewhere);
  await saysSo(second, elsewhere);
  // Its game goes on where it stood, and saves.
  await first.play(secondVisit);
  assert.equal(await first.saved(), afterMainPage);

  await second.page.bringToFront();
  await saysSo(second, elsewhere);
  await first.tick(30);
  await saysNothingOf(first, elsewhere);
  await first.assertNoFaults();
  await second.assertNoFaults();
});

for (const browser of browsers) {
  test(`a save that storage refuses is said once, play goes on, and the next save goes through (${browser})`, async t => {
    for (const {fault, says} of [{fault: 'full', says: notSaved}, {fault: 'localFull', says: null}]) {
      const phone = await Phone.take(t, {browser, files: blank});
      phone.prepare(fakeStorageFaults);
      // Each visit leaves its name as the holder, which a page that cannot write its own must not take for another's.
      await seed(phone, {'rumika/save': earlier, 'rumika/save-holder': 'an-earlier-visit'});
      await phone.load(secondVisit.seed, `&fault=${fault}`);
      await phone.tick(1);
      if (says) {
        await saysSo(phone, says);
        await phone.screenshot('save-unwritable');
      }
      if (fault === 'full') await phone.evaluate(() => (storageFault = null));

      await phone.play(secondVisit);
      await saysNothingOf(phone, notSaved);
      assert.doesNotMatch(await phone.visibleText(), elsewhere, fault);
      // With local storage full, the record is in IndexedDB alone, and is read from there.
      await phone.evaluate(() => (storageFault = null));
      await phone.load(secondVisit.seed);
      assert.equal(await phone.saved(), afterMainPage, fault);
      await phone.assertNoFaults();
    }
  });

  test(`a browser that refuses storage is said to start a new game, and never writes over a record it could not read (${browser})`, async t => {
    for (const stored of ['', earlier]) {
      const phone = await Phone.take(t, {browser, files: blank});
      phone.prepare(fakeStorageFaults);
      await seed(phone, stored ? {'rumika/save': stored} : {});
      await phone.load(firstVisit.seed, '&fault=refused');
      await saysSo(phone, notRead);
      if (!stored) await phone.screenshot('save-unreadable');
      await phone.evaluate(() => (storageFault = null));

      await phone.play(firstVisit);
      assert.equal(await phone.saved(), stored || firstVisit.save);
      await (stored ? saysSo : saysNothingOf)(phone, notRead);
      await phone.assertNoFaults();
    }
  });

  test(`a damaged record is set aside where its copy fits, and the record is written either way (${browser})`, async t => {
    // Local storage holds about five million characters.
    for (const {junk, keptAside} of [{junk: 100, keptAside: true}, {junk: 3_000_000, keptAside: false}]) {
      const phone = await Phone.take(t, {browser, files: blank});
      await seed(phone, {});
      await seedDamaged(phone, junk);
      await phone.load(secondVisit.seed);
      await phone.play(secondVisit);
      assert.equal(await phone.saved(), afterMainPage);
      const copy = await phone.saved('rumika/save-damaged-1');
      assert.equal(copy?.length ?? 0, keptAside ? earlier.length + junk : 0);
      assert.doesNotMatch(await phone.visibleText(), notSaved);
      await phone.assertNoFaults();
    }
  });
}
