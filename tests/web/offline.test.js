import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {
  appendFileSync, copyFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync,
} from 'node:fs';
import {tmpdir} from 'node:os';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {isDeepStrictEqual} from 'node:util';

import {browsers, build, describe, introTicks, Phone, subPath} from './phone.js';

const source = fileURLToPath(new URL('../../', import.meta.url));

/**
 * Until the site's registration has a worker in `state` ('active' or 'waiting') that is done installing, and with
 * 'active', none waiting. The page may be the game's or another of its host's.
 */
function untilWorker(phone, state) {
  return phone.evaluate(async ([wanted, scope]) => {
    for (const until = Date.now() + 120_000; Date.now() < until;) {
      const registration = await navigator.serviceWorker.getRegistration(scope);
      const worker = registration?.[wanted];
      const active = worker?.state === 'activated' && !registration.waiting;
      if (wanted === 'active' ? active : worker?.state === 'installed') return;
      await new Promise(resolve => setTimeout(resolve, 100));
    }
    throw new Error(`no worker ${wanted}`);
  }, [state, subPath]);
}

for (const setup of [{browser: 'chromium'}, {browser: 'webkit', refuseOgg: true}]) {
  test(`after a first visit, with no network, the page starts and plays the tutorial to its end (${describe(setup)})`, async t => {
    const [firstVisit] = JSON.parse(execFileSync(`${build}release/rumika_recorder`));
    const phone = await Phone.take(t, setup);
    await phone.load();
    await untilWorker(phone, 'active');

    phone.host.online = false;
    await phone.evaluate(() => localStorage.clear());
    await phone.replay(firstVisit, `offline${setup.refuseOgg ? '-refusing-ogg' : ''}`);
    assert.equal(await phone.saved(), firstVisit.save);
    // The browser may look for a new worker; nothing else goes to the network.
    assert.deepEqual(phone.host.refused.filter(path => !path.endsWith('/service-worker.js')), []);
    await phone.assertNoFaults();
  });
}

/** Until the site's cache holds every file that files.json lists, as the page asks for it. */
function untilKept(phone) {
  return phone.evaluate(async () => {
    const list = await (await fetch('files.json')).json();
    const wanted = Object.entries(list).map(([name, {digest}]) => new URL(`${name}?${digest}`, location).href);
    for (const until = Date.now() + 60_000; Date.now() < until;) {
      const kept = new Set();
      for (const name of await caches.keys()) (await (await caches.open(name)).keys()).forEach(({url}) => kept.add(url));
      const missing = wanted.filter(address => !kept.has(address));
      if (missing.length === 0) return;
      await new Promise(resolve => setTimeout(resolve, 200));
    }
    throw new Error('files of the site are not kept');
  });
}

test('where the browser lets the kept files go but keeps the worker, a visit keeps them again, for the next to play with no network', async t => {
  // Refusing Ogg, the page fetches every file that files.json lists, the sound's own decoder too.
  const phone = await Phone.take(t, {refuseOgg: true});
  await phone.load();
  await untilWorker(phone, 'active');
  await untilKept(phone);
  await phone.evaluate(async () => Promise.all((await caches.keys()).map(name => caches.delete(name))));

  await phone.load();
  await untilKept(phone);
  phone.host.online = false;
  await phone.load();
  await phone.tick(introTicks);
  assert.equal(await phone.visibleText(), '');
  assert.deepEqual(phone.host.refused.filter(path => !path.endsWith('/service-worker.js')), []);
  await phone.assertNoFaults();
});

test('with no network, the Try again of a page that has stopped loads it again from what is kept, whatever its address asks', async t => {
  const phone = await Phone.take(t);
  await phone.load();
  await untilWorker(phone, 'active');
  await phone.load();
  phone.host.online = false;
  await phone.evaluate(() => setTimeout(() => {
    throw new Error('a fault of the game');
  }));
  await phone.page.waitForFunction(() => document.body.dataset.problem === 'crash');
  await Promise.all([phone.page.waitForEvent('load', {timeout: 10_000}), phone.page.click('button')]);
  await phone.tick(0);
  assert.equal(await phone.visibleText(), '');
});

/**
 * A build of the site from the same program, sources and art, in which the page, a module and the program each
 * say which version they are, so that a page can tell whether it has been given parts of two.
 */
function buildVersion(t, version) {
  const root = mkdtempSync(`${tmpdir()}/rumika-site-${version}-`);
  t.after(() => rmSync(root, {recursive: true, force: true}));
  const [project, output] = [`${root}/project/`, `${root}/build/`];
  const mark = part => `\nglobalThis.versions = [...(globalThis.versions ?? []), '${part} ${version}'];\n`;

  cpSync(`${source}platform/web/site`, `${project}platform/web/site`, {recursive: true});
  symlinkSync(`${source}content`, `${project}content`);
  symlinkSync(`${source}CREDITS.md`, `${project}CREDITS.md`);
  appendFileSync(`${project}platform/web/site/cover.js`, mark('cover'));
  const page = `${project}platform/web/site/index.html`;
  writeFileSync(page, readFileSync(page, 'utf8').replace('<head>', `<head>\n  <meta name="version" content="${version}">`));

  mkdirSync(output);
  for (const name of ['rumika.js', 'rumika.wasm', 'vorbis.js', 'vorbis.wasm']) copyFileSync(`${build}web/${name}`, output + name);
  appendFileSync(`${output}rumika.js`, mark('program'));
  execFileSync('cmake', [`-DPROJECT=${project}`, `-DART=${build}release/art`, `-DBUILD=${output}`, '-P',
    `${source}cmake/AssembleSite.cmake`]);
  return `${output}site/`;
}

/** What the open page says of the version of each of its parts, once it has played for a second. */
async function versionsShown(phone) {
  await phone.tick(60);
  return (await phone.evaluate(() => [document.querySelector('meta[name=version]').content, ...globalThis.versions])).sort();
}

const whole = version => [version, `cover ${version}`, `program ${version}`];

for (const browser of browsers) {
  test(`a new version is taken whole at the next start, never mixed with the one before (${browser})`, async t => {
    const [a, b] = ['A', 'B'].map(version => buildVersion(t, version));
    const phone = await Phone.take(t, {browser, folder: a});
    const open = () => phone.goTo(`${phone.origin}${subPath}?seed=1`);
    await open();
    assert.deepEqual(await versionsShown(phone), whole('A'));
    await untilWorker(phone, 'active');

    // The host has the new version. The page opened again is the one kept, and plays on from it while the new
    // one is fetched whole beside it.
    phone.host.folder = b;
    await open();
    assert.deepEqual(await versionsShown(phone), whole('A'));
    await untilWorker(phone, 'waiting');
    await phone.tick(120);
    assert.deepEqual(await versionsShown(phone), whole('A'));
    // The browser answers a reload before the page that it replaces has closed.
    await open();
    assert.deepEqual(await versionsShown(phone), whole('A'));

    // Once no page of the old version is open, the new one takes over: the next page opened is all of it, and
    // it alone is kept, so that it starts with no network.
    await phone.goTo(`${phone.origin}/`);  // A page of the host's, outside the site.
    await untilWorker(phone, 'active');
    await open();
    assert.deepEqual(await versionsShown(phone), whole('B'));
    phone.host.online = false;
    await open();
    assert.deepEqual(await versionsShown(phone), whole('B'));
    assert.equal((await phone.evaluate(() => caches.keys())).length, 1);
    await phone.assertNoFaults();
  });
}

/** Has the page keep, as `installing`, what became of the first worker that it registers. */
function watchInstall() {
  const {register} = ServiceWorkerContainer.prototype;
  window.installing = new Promise(resolve => {
    ServiceWorkerContainer.prototype.register = function (...rest) {
      const registering = register.apply(this, rest);
      registering.then(({installing: worker}) => {
        const settle = () => worker.state !== 'installing' && resolve(worker.state);
        worker.addEventListener('statechange', settle);
        settle();
      }, () => resolve('refused'));
      return registering;
    };
  });
}

for (const browser of browsers) {
  test(`a page of the next version, copied in while a version is being kept, is kept with neither (${browser})`, async t => {
    const [a, b] = ['A', 'B'].map(version => buildVersion(t, version));
    // The host halfway through copying the new version over the old: the page has gone first.
    const halfway = mkdtempSync(`${tmpdir()}/rumika-site-halfway-`);
    t.after(() => rmSync(halfway, {recursive: true, force: true}));
    cpSync(a, halfway, {recursive: true});
    copyFileSync(`${b}index.html`, `${halfway}/index.html`);

    const phone = await Phone.take(t, {browser, folder: a});
    phone.prepare(watchInstall);
    const open = () => phone.goTo(`${phone.origin}${subPath}?seed=1`);
    await open();
    phone.host.folder = `${halfway}/`;
    await phone.tick(60);  // The worker is registered once the page has fetched its files.
    t.diagnostic(`the worker: ${await phone.evaluate(() => installing)}`);

    phone.host.folder = b;
    await open();
    const shown = await versionsShown(phone);
    assert.ok([whole('A'), whole('B')].some(version => isDeepStrictEqual(shown, version)), shown.join(', '));
    await phone.assertNoFaults();
  });
}

test('Chromium finds nothing that keeps the site from being installed, full screen and landscape where it lies', async t => {
  // Nothing can be installed from a private window.
  const profile = mkdtempSync(`${tmpdir()}/rumika-profile-`);
  t.after(() => rmSync(profile, {recursive: true, force: true}));
  const phone = await Phone.take(t, {profile});
  await phone.load();
  await untilWorker(phone, 'active');
  const {installabilityErrors} = await phone.devTools.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const {errors, manifest} = await phone.devTools.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const folder = `${phone.origin}${subPath}`;
  assert.deepEqual([manifest.startUrl, manifest.scope, manifest.display, manifest.orientation],
    [folder, folder, 'kFullscreen', 'LANDSCAPE']);
});

test('the icons of the installed app are opaque, at the sizes that Android and iOS ask for', async t => {
  const phone = await Phone.take(t);
  await phone.load();
  const icons = await phone.evaluate(async () => {
    const manifestAddress = document.querySelector('link[rel=manifest]').href;
    const manifest = await (await fetch(manifestAddress)).json();
    const wanted = [
      ...manifest.icons.map(({src, sizes}) => ({address: new URL(src, manifestAddress).href, sizes})),
      {address: document.querySelector('link[rel=apple-touch-icon]').href, sizes: '180x180'},
    ];
    return Promise.all(wanted.map(async ({address, sizes}) => {
      const image = new Image();
      image.src = address;
      await image.decode();
      const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const {data} = context.getImageData(0, 0, canvas.width, canvas.height);
      const seeThrough = data.filter((value, index) => index % 4 === 3 && value < 255).length;
      return {sizes, size: `${image.naturalWidth}x${image.naturalHeight}`, seeThrough};
    }));
  });
  assert.deepEqual(icons.map(({size}) => size), icons.map(({sizes}) => sizes));
  assert.ok(icons.some(({size}) => size === '192x192') && icons.some(({size}) => size === '512x512'));
  assert.deepEqual(icons.map(({seeThrough}) => seeThrough), icons.map(() => 0));
});
