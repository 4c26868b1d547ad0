// Measures whether a save outlives the browser's being killed a second after it: Chromium and Firefox with a
// profile on the disc, and WebKitGTK's MiniBrowser with a data folder of its own, each killed (SIGKILL, every
// process of it) one second after a new record is written, ten times, and opened again to see whether the
// record came back. Each is tried with the game's own save, and with local storage alone, as the game kept its
// save before.

import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {mkdtemp, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';

import {serveSite, subPath} from './phone.js';
import {freePort} from './webdriver.js';

const rounds = 10;
const killAfterMs = 1000;
const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

/**
 * The save alone, without the game: it reads the record, tells it, writes the next one and tells that it has.
 * `?local` writes it as the game did before, with local storage alone.
 */
const savePage = `<!DOCTYPE html>
<html><head><link rel="icon" href="data:,"></head><body><script type="module">
  import {Save} from './save.js';
  const local = location.search.includes('local');
  const save = local ? null : await Save.open();
  const read = local ? localStorage.getItem('rumika/save') ?? '' : save.read();
  console.log('read ' + JSON.stringify(read));
  const next = 'ZUKcount = ' + ((Number(/ZUKcount = (\\d+)/.exec(read)?.[1]) || 0) + 1) + '\\nsavedflag = 1\\n';
  if (local) localStorage.setItem('rumika/save', next);
  else save.write(next);
  console.log('wrote ' + JSON.stringify(next));
</script></body></html>`;

const pause = ms => new Promise(resolve => setTimeout(resolve, ms));

/** Starts the browser in a process group of its own, so that every process of it can be killed at once. */
function start(command, args, env) {
  const child = spawn(command, args, {detached: true, stdio: ['ignore', 'pipe', 'pipe'], env: {...process.env, ...env}});
  const lines = [];
  for (const output of [child.stdout, child.stderr]) {
    let rest = '';
    output.on('data', chunk => {
      const parts = (rest + chunk).split('\n');
      rest = parts.pop();
      lines.push(...parts);
    });
  }
  return {child, lines};
}

async function kill({child}) {
  const exited = once(child, 'exit');
  process.kill(-child.pid, 'SIGKILL');
  await exited;
}

/** Chromium: the page's console, through the DevTools protocol. */
async function chromiumRound(profile, address) {
  const port = await freePort();
  const browser = start('/usr/bin/chromium', ['--headless=new', '--no-sandbox', `--user-data-dir=${profile}`, `--remote-debugging-port=${port}`,
    '--no-first-run', '--no-default-browser-check', 'about:blank']);
  let connected = null;
  for (let tries = 0; !connected; ++tries) {
    await pause(100);
    connected = await chromium.connectOverCDP(`http://127.0.0.1:${port}`).catch(problem => (tries > 100 ? Promise.reject(problem) : null));
  }
  const page = await connected.contexts()[0].newPage();
  const lines = [];
  const wrote = new Promise(resolve => page.on('console', message => {
    lines.push(message.text());
    if (message.text().startsWith('wrote ')) resolve();
  }));
  await page.goto(address);
  await wrote;
  await pause(killAfterMs);
  await kill(browser);
  return lines;
}

/** Starts a browser whose output carries the page's console, and kills it a second after the page has written. */
async function roundByOutput(command, args, env) {
  const browser = start(command, args, env);
  for (let waited = 0; !said(browser.lines, 'wrote'); waited += 50) {
    if (waited > 60_000) throw new Error(`${command} never wrote: ${browser.lines.join('\n')}`);
    await pause(50);
  }
  await pause(killAfterMs);
  await kill(browser);
  return browser.lines;
}

/** MiniBrowser: its data folder is under XDG_DATA_HOME. */
function webKitRound(profile, address) {
  return roundByOutput(miniBrowser, ['--enable-write-console-messages-to-stdout=true', address],
    {XDG_DATA_HOME: join(profile, 'data'), XDG_CACHE_HOME: join(profile, 'cache')});
}

const firefoxPreferences = `user_pref("devtools.console.stdout.content", true);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
`;

async function firefoxRound(profile, address) {
  await writeFile(join(profile, 'user.js'), firefoxPreferences);
  return roundByOutput('firefox-esr', ['--headless', '--no-remote', '--profile', profile, address]);
}

/**
 * The record that the page said it had read or written, from its console's lines; Firefox prints each message as
 * a JSON string after "console.log: ".
 */
function said(lines, word) {
  for (const line of lines) {
    const message = line.startsWith('console.log: ') ? JSON.parse(line.slice('console.log: '.length)) : line;
    const at = message.indexOf(`${word} "`);
    if (at >= 0) return JSON.parse(message.slice(at + word.length + 1));
  }
  return undefined;
}

async function measure(round, origin, local) {
  const profile = await mkdtemp(join(tmpdir(), 'rumika-save-bench-'));
  try {
    const address = `${origin}${subPath}save.html${local ? '?local' : ''}`;
    let written = null;
    const cameBack = [];
    for (let index = 0; index <= rounds; ++index) {
      const lines = await round(profile, address);
      if (written !== null) cameBack.push(said(lines, 'read') === written);
      written = said(lines, 'wrote');
    }
    return cameBack;
  } finally {
    await rm(profile, {recursive: true, force: true});
  }
}

const cleanups = [];
try {
  const origin = await serveSite({after: cleanup => cleanups.push(cleanup)}, undefined, {'save.html': savePage});
  for (const [name, round] of [['Chromium', chromiumRound], ['WebKitGTK', webKitRound], ['Firefox ESR', firefoxRound]]) {
    for (const local of [false, true]) {
      const cameBack = await measure(round, origin, local);
      const how = local ? 'local storage alone, as before' : "the game's save";
      console.log(`${name}, ${how}, killed ${killAfterMs} ms after each save: the new record came back ` +
        `${cameBack.filter(Boolean).length} of ${cameBack.length} times (${cameBack.map(back => (back ? 'yes' : 'no')).join(' ')})`);
    }
  }
} finally {
  for (const cleanup of cleanups.reverse()) await cleanup();
}
