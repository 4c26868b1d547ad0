import assert from 'node:assert/strict';
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {test} from 'node:test';
import {gzipSync} from 'node:zlib';

import {bareBand, browsers, introTicks, makerButton, Phone, site, subPath, upright} from './phone.js';

const titleShareButton = [910, 50];

const filesUnder = folder => readdirSync(folder).flatMap(name =>
  statSync(folder + name).isDirectory() ? filesUnder(`${folder}${name}/`) : folder + name);
const total = numbers => numbers.reduce((sum, number) => sum + number, 0);

/**
 * Whether the screen shows `picture` within some seconds while no frame is run, so that what shows is what the
 * game drew last. WebKit can put a restored canvas on the screen some frames late, the later the busier it is.
 */
async function comesToShow(phone, picture) {
  for (const until = Date.now() + 10_000; Date.now() < until;) {
    if (picture.equals(await phone.screenshot())) return true;
  }
  return false;
}

test('the site is small, and starts before most of it has arrived', async t => {
  const files = filesUnder(site);
  const whole = total(files.map(file => statSync(file).size));
  const code = total(files.filter(file => /\.(js|wasm|html)$/.test(file)).map(file => gzipSync(readFileSync(file)).length));

  const phone = await Phone.take(t);
  phone.prepare(() => new MutationObserver(() => {
    if (document.body.dataset.state === 'playing') window.arrived ??= performance.getEntries().map(entry => entry.encodedBodySize ?? 0);
  }).observe(document, {subtree: true, attributeFilter: ['data-state']}));
  await phone.load();
  const beforeIntro = total(await phone.page.evaluate(() => arrived));

  t.diagnostic(`bytes: site ${whole}, code gzipped ${code}, before the intro ${beforeIntro}`);
  assert.ok(whole <= 12e6 && code <= 1e6 && beforeIntro <= 3e6);
  assert.ok(beforeIntro > statSync(`${site}rumika.wasm`).size);
  await phone.assertNoFaults();
});

for (const browser of browsers) {
  test(`the page asks for each of the game's files once (${browser})`, async t => {
    const phone = await Phone.take(t, {browser});
    await phone.load();
    await phone.tick(1);
    // The listed files, by their addresses with digests, and the list; not the page's own scripts, which each
    // decoding worker loads for itself.
    const asked = await phone.evaluate(async () => {
      const addresses = performance.getEntriesByType('resource').map(entry => entry.name);
      const listed = Object.keys(await (await fetch('files.json')).json());
      return addresses.filter(address => address.endsWith('/files.json') || listed.some(name => address.includes(`/${name}?`)));
    });
    assert.ok(asked.some(address => address.includes('rumika.wasm?')), asked.join('\n'));
    assert.deepEqual(asked.filter((address, index) => asked.indexOf(address) !== index), []);
  });
}

test('the loading screen shows the files arriving', async t => {
  const phone = await Phone.take(t);
  await phone.page.route(address => address.pathname.endsWith('.webp'), async route => {
    await new Promise(resolve => setTimeout(resolve, 300));
    await route.continue();
  });
  await phone.page.addInitScript(() => {
    window.shown = [];
    const watch = setInterval(() => {
      if (document.body?.dataset.state !== 'loading') return clearInterval(watch);
      shown.push(document.querySelector('progress')?.value ?? 0);  // The body may be there before the bar.
    }, 10);
  });
  await phone.page.goto(`${phone.origin}${subPath}`);
  const loaded = phone.tick(0);
  await phone.page.waitForFunction(() => shown.at(-1) > 0.4, null, {polling: 10});
  await phone.screenshot('loading');
  await loaded;

  const shown = await phone.page.evaluate(() => shown);
  assert.deepEqual(shown, shown.toSorted((a, b) => a - b));
  assert.ok(shown[0] < 0.1 && shown.at(-1) > 0.6 && shown.at(-1) <= 1, `${shown[0]} to ${shown.at(-1)}`);
  await phone.assertNoFaults();
});

test('a link waits for the finger to lift; a cancelled touch and a second finger do nothing', async t => {
  const phone = await Phone.take(t);
  const opened = () => phone.page.evaluate(() => opened);
  await phone.load();

  await phone.touch('touchStart', makerButton);
  await phone.touch('touchCancel');
  await phone.touch('touchStart', bareBand);
  await phone.touch('touchStart', bareBand, makerButton);
  await phone.touch('touchMove', [900, 100], [20, 620]);
  await phone.touch('touchEnd');
  await phone.touch('touchStart', makerButton);
  await phone.tick(10);
  assert.deepEqual(await opened(), []);
  assert.deepEqual(await phone.page.evaluate(() => [visualViewport.scale, scrollX, scrollY]), [1, 0, 0]);

  await phone.touch('touchEnd');
  assert.deepEqual(await opened(), [{address: 'https://maker.example/app.html', allowed: true}]);
  await phone.assertNoFaults();
});

test('Escape leaves the page for the one before, and no other key does', async t => {
  const phone = await Phone.take(t);
  const before = `${phone.origin}${subPath}before.html`;
  await phone.page.route(before, route => route.fulfill({contentType: 'text/html', body: '<link rel="icon" href="icon.png">'}));
  await phone.page.goto(before);
  await phone.load();

  await phone.page.keyboard.press('Backspace');
  await phone.tick(10);
  assert.notEqual(phone.page.url(), before);

  await Promise.all([phone.page.waitForURL(before), phone.page.keyboard.press('Escape')]);
  await phone.page.goForward();
  await phone.tick(0);
  await Promise.all([phone.page.waitForURL(before), phone.page.goBack()]);
  await phone.assertNoFaults();
});

for (const browser of browsers) {
  test(`a window with a mouse plays upright, fitted at full density and clear of a notch (${browser})`, async t => {
    const phone = await Phone.take(t, {browser, mouse: true});
    await phone.load();
    await phone.resize(...upright[browser]);
    await phone.evaluate(() => document.head.append(Object.assign(document.createElement('style'), {
      textContent: '#usable { top: 300px; left: 40px }',
    })));
    await phone.screenshot();  // Lets the browser lay the page out.
    await phone.tick(300);
    await phone.screenshot('upright');

    const [canvas, density] = await phone.evaluate(() => {
      const {width, height} = document.querySelector('canvas');
      return [[width, height], devicePixelRatio];
    });
    assert.deepEqual(canvas, upright[browser].map(length => length * density));
    await phone.tap(makerButton);
    assert.equal(await phone.evaluate(() => opened.length), 1);
  });
}

for (const browser of browsers) {
  test(`a hidden page pauses the game and its sound, the wake lock is taken again, and a lost context comes back (${browser})`, async t => {
    const phone = await Phone.take(t, {browser});
    // As a browser does, a lock is released when its page is hidden.
    phone.prepare(() => Object.defineProperty(navigator, 'wakeLock', {value: {request: async type => {
      const lock = {type, released: false};
      (window.locks ??= []).push(lock);
      document.addEventListener('visibilitychange', () => (lock.released ||= document.hidden));
      return lock;
    }}}));
    const locks = () => phone.evaluate(() => locks.map(({type, released}) => `${type} ${released}`));
    const setHidden = hidden => phone.evaluate(value => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const soundBecomes = state => phone.evaluate(async wanted => {
      while (sources[0].context.state !== wanted) await new Promise(resolve => setTimeout(resolve, 20));
    }, state);
    await phone.load();
    // Before the first touch nothing plays or is asked for, not even on a page hidden and shown again.
    await phone.tick(120);
    await setHidden(true);
    await setHidden(false);
    assert.deepEqual(await phone.evaluate(() => [sources.length, cues().length]), [0, 0]);
    await phone.tap(bareBand);
    for (let tries = 0; await phone.evaluate(() => sources.length === 0); ++tries) {
      assert.ok(tries < 100, 'the intro makes no sound');
      await phone.tick(8);
    }
    const before = await phone.screenshot();
    assert.deepEqual(await locks(), ['screen true', 'screen false']);

    await setHidden(true);
    await soundBecomes('suspended');
    await phone.tick(120);
    await setHidden(false);
    await soundBecomes('running');
    assert.deepEqual(await locks(), ['screen true', 'screen true', 'screen false']);

    await phone.evaluate(async () => {
      const canvas = document.querySelector('canvas');
      const control = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
      const event = type => new Promise(resolve => canvas.addEventListener(type, () => setTimeout(resolve)));
      control.loseContext();
      await event('webglcontextlost');
      control.restoreContext();
      await event('webglcontextrestored');
    });
    await phone.tick(0);
    assert.ok(await comesToShow(phone, before), 'the picture after a restore is not the one before');
    await phone.tick(30);
    assert.ok(!before.equals(await phone.screenshot()));
    await phone.assertNoFaults();
  });
}

test('a share is a download where there is no share sheet', async t => {
  const phone = await Phone.take(t);
  await phone.load();
  await phone.tick(introTicks);
  await phone.screenshot('title');

  await phone.page.evaluate(() => {
    delete Navigator.prototype.clipboard;  // As on a host without HTTPS.
    addEventListener('copy', event => (window.copied = event.clipboardData.getData('text/plain')));
  });
  const download = phone.page.waitForEvent('download');
  await phone.tap(titleShareButton);
  await phone.tick(30);
  const png = readFileSync(await (await download).path());
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [960, 580]);
  assert.match(await phone.page.evaluate(() => copied), /^【格闘/);
  await phone.tick(30);
  await phone.screenshot('shared');
  await phone.assertNoFaults();
});

for (const browser of browsers) {
  test(`a damaged sound file is silent, and the other sounds go on (${browser}, refusing Ogg)`, async t => {
    const name = 'audio/sound/11-intro-rise.ogg';
    const files = {[name]: Buffer.alloc(statSync(site + name).size, 'damaged')};
    const phone = await Phone.take(t, {browser, refuseOgg: true, files});
    await phone.load();
    await phone.tap(bareBand);
    await phone.tickInRealTime(introTicks);

    const heard = Object.fromEntries((await phone.cuesOnceHeard()).map(({cue, heardAt}) => [cue, Boolean(heardAt)]));
    assert.deepEqual([heard['sound 11'], heard['sound 13']], [false, true]);
    await phone.assertNoFaults();
  });
}

/** Browsers that cannot play sound, by what they do; each runs in the page before its own scripts. */
const silentBrowsers = {
  'has no Web Audio': () => {
    delete window.AudioContext;
    delete window.AudioBuffer;
  },
  'will not make an audio context': () => {
    window.AudioContext = class {
      constructor() {
        throw new DOMException('no output', 'NotSupportedError');
      }
    };
  },
};

for (const browser of browsers) {
  for (const [what, prepare] of Object.entries(silentBrowsers)) {
    test(`a browser that ${what} plays on silent, and decodes no sound (${browser}, refusing Ogg)`, async t => {
      const phone = await Phone.take(t, {browser, refuseOgg: true});
      phone.prepare(prepare);
      await phone.load();
      await phone.tap(bareBand);
      await phone.tickInRealTime(introTicks);
      assert.equal(await phone.evaluate(() => sources.length), 0);
      await phone.assertNoFaults();
    });
  }
}

for (const browser of browsers) {
  test(`the sound mixes with other apps' audio where the browser lets a page say so (${browser})`, async t => {
    const phone = await Phone.take(t, {browser});
    phone.prepare(() => Object.defineProperty(navigator, 'audioSession', {value: {type: 'auto'}}));
    await phone.load();
    assert.equal(await phone.evaluate(() => navigator.audioSession.type), 'ambient');
    await phone.assertNoFaults();
  });
}

for (const browser of browsers) {
  test(`a share waits for the finger to lift (${browser})`, async t => {
    const phone = await Phone.take(t, {browser});
    await phone.load();
    await phone.tick(introTicks);

    await phone.evaluate(() => {
      Object.assign(navigator, {canShare: () => true, share: async content => (window.shared = content)});
    });
    await phone.touch('touchStart', titleShareButton);
    await phone.tick(30);
    assert.equal(await phone.evaluate(() => window.shared ?? null), null);
    await phone.touch('touchEnd');
    assert.match(await phone.evaluate(() => `${shared.files[0].type} ${shared.text}`), /^image\/png 【格闘.*\nhttps:/);
    await phone.assertNoFaults();
  });
}

test('a file that fails gets a message, and can be tried again', async t => {
  const phone = await Phone.take(t);
  const missing = route => route.fulfill({status: 404});
  const cut = route => route.abort('internetdisconnected');
  const cases = [
    ...['main.js', 'sound.js', 'files.json', 'rumika.js', 'rumika.wasm', 'common-0.webp'].map(file => [file, missing]),
    // Those that the page asks for itself as it opens, failing before the page takes them.
    ['files.json', cut],
    ['rumika.wasm', cut],
  ];
  for (const [file, failure] of cases) {
    // Each time that the page asks, since a module may be asked for twice.
    const failing = address => address.pathname.endsWith(file);
    await phone.page.route(failing, failure);
    await phone.load();
    assert.match(await phone.visibleText(), /could not be loaded/, file);
    await phone.screenshot('file-missing');
    await phone.page.unroute(failing);

    const reloaded = file.endsWith('.js') && phone.page.waitForEvent('load');
    await phone.page.$eval('button', button => setTimeout(() => button.click()));
    await reloaded;
    await phone.page.waitForFunction(() => !document.body.dataset.problem, null, {polling: 20});
    await phone.tick(1);
    assert.equal(await phone.visibleText(), '', file);
  }
});

for (const browser of browsers) {
  test(`a browser without WebGL gets a message (${browser})`, async t => {
    const phone = await Phone.take(t, {browser});
    phone.prepare(() => (HTMLCanvasElement.prototype.getContext = () => null));
    await phone.load();
    assert.match(await phone.visibleText(), /needs WebGL/);
  });
}

for (const browser of browsers) {
  test(`a damaged record is set aside whole where its copy fits, and is repaired either way; refused local storage leaves IndexedDB (${browser})`, async t => {
    const phone = await Phone.take(t, {browser});
    const damaged = 'savedflag = 1\nruaLV = 7\n\0 rubbish';
    const repaired = 'ruaLV = 7\nsavedflag = 1\n';
    await phone.load();
    await phone.evaluate(text => {
      localStorage.setItem('rumika/save', text);
      for (let size = 1 << 23, count = 0; size >= 1;) {
        try {
          localStorage.setItem(`filler${count++}`, 'x'.repeat(size));
        } catch {
          size >>= 1;
        }
      }
    }, damaged);
    await phone.load();
    assert.equal(await phone.saved('rumika/save-damaged-1'), null);
    assert.equal(await phone.saved(), repaired);

    await phone.evaluate(text => {
      Object.keys(localStorage).forEach(key => key.startsWith('filler') && localStorage.removeItem(key));
      localStorage.setItem('rumika/save', text);
    }, damaged);
    await phone.load();
    assert.equal(await phone.saved('rumika/save-damaged-1'), damaged);
    assert.equal(await phone.saved(), repaired);

    phone.prepare(() => Object.defineProperty(window, 'localStorage', {get: () => { throw new Error('refused'); }}));
    await phone.load();
    await phone.tick(60);
    assert.equal(await phone.visibleText(), '');
    await phone.assertNoFaults();
  });
}

/** Only the sound, and a finger to wake it. */
const soundPage = `<!DOCTYPE html>
<html><head><link rel="icon" href="data:,"></head><body style="margin: 0; height: 100vh"><script type="module">
  import {Files} from './files.js';
  import {Sound} from './sound.js';
  window.sound = new Sound(await Files.open());
  addEventListener('pointerup', () => sound.wake());
  document.body.dataset.ready = '';
</script></body></html>`;

for (const browser of browsers) {
  test(`music replaced before its turn to be decoded is not decoded, and only the last asked plays (${browser}, refusing Ogg)`, async t => {
    const phone = await Phone.take(t, {browser, refuseOgg: true, files: {'sound.html': soundPage}});
    phone.prepare(() => {
      window.buffersMade = 0;
      window.AudioBuffer = class extends AudioBuffer {
        constructor(...options) {
          super(...options);
          buffersMade += 1;
        }
      };
    });
    await phone.goTo(`${phone.origin}${subPath}sound.html`);
    await phone.evaluate(async () => {
      while (!('ready' in document.body.dataset)) await new Promise(resolve => setTimeout(resolve, 20));
    });
    await phone.touchAt('touchStart', [{x: 200, y: 200}]);
    await phone.touchAt('touchEnd', []);

    const made = await phone.evaluate(async () => {
      for (const cue of [11, 13, 12, 4]) sound.play('music', cue);
      while (!sources.some(({loop}) => loop)) await new Promise(resolve => setTimeout(resolve, 20));
      await new Promise(resolve => setTimeout(resolve, 2000));  // Time for any other piece to be decoded too.
      return buffersMade;
    });
    const played = (await phone.cuesOnceHeard()).filter(({startedAt}) => startedAt).map(({cue}) => cue);
    assert.deepEqual(played, ['music 4']);
    assert.ok(made <= 2, `${made} pieces decoded`);
    await phone.assertNoFaults();
  });
}
