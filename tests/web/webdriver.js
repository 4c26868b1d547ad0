// A W3C WebDriver client, just large enough to play the site in WebKit: WebKitGTK's driver runs its
// MiniBrowser under the X server that DISPLAY names, one session to a driver.

import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {createServer} from 'node:net';

const browserBinary = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

/** A port that nothing listens on, for a process that is started to listen there. */
export async function freePort() {
  const server = createServer().listen(0, '127.0.0.1');
  await once(server, 'listening');
  const {port} = server.address();
  server.close();
  return port;
}

export class WebDriver {
  #base;
  #window = null;

  /** A browser for the length of the test `t`. */
  static async start(t) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {stdio: 'ignore'});
    const webDriver = new WebDriver(`http://127.0.0.1:${port}`);
    for (let tries = 0; !(await webDriver.#ready()); ++tries) {
      if (tries > 100) throw new Error('WebKitWebDriver did not start');
      await new Promise(resolve => setTimeout(resolve, 50));
    }
    const {sessionId} = await webDriver.#send('POST', '/session', {capabilities: {alwaysMatch: {
      'webkitgtk:browserOptions': {binary: browserBinary, args: ['--automation']},
    }}});
    webDriver.#base += `/session/${sessionId}`;
    t.after(async () => {
      await webDriver.#send('DELETE', '');
      driver.kill();
    });
    await webDriver.#send('POST', '/timeouts', {script: 600_000, pageLoad: 120_000});
    return webDriver;
  }

  constructor(base) {
    this.#base = base;
  }

  async #ready() {
    return fetch(`${this.#base}/status`).then(response => response.ok, () => false);
  }

  async #send(method, path, body) {
    const response = await fetch(this.#base + path, {method, body: body && JSON.stringify(body)});
    const {value} = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
  }

  goTo(url) {
    return this.#send('POST', '/url', {url});
  }

  url() {
    return this.#send('GET', '/url');
  }

  async window() {
    return (this.#window ??= await this.#send('GET', '/window'));
  }

  /** Opens a window of the same browser, which shares the first one's storage, and gives its handle. */
  async newWindow() {
    const {handle} = await this.#send('POST', '/window/new', {type: 'window'});
    return handle;
  }

  /** Makes `handle` the window that later commands act on. */
  async switchTo(handle) {
    if (handle === (await this.window())) return;
    await this.#send('POST', '/window', {handle});
    this.#window = handle;
  }

  setWindowSize(width, height) {
    return this.#send('POST', '/window/rect', {width, height});
  }

  /** Runs `func(arg)` in the page and gives back what it returns or resolves to. */
  async evaluate(func, arg) {
    const script = `const done = arguments[1];
      (async () => (${func})(arguments[0]))().then(value => done({value}), problem => done({problem: String(problem?.stack ?? problem)}));`;
    const {value, problem} = await this.#send('POST', '/execute/async', {script, args: [arg ?? null]});
    if (problem) throw new Error(problem);
    return value;
  }

  /** Each finger's moves, as W3C pointer actions with pointerType "touch". */
  perform(fingers) {
    return this.#send('POST', '/actions', {actions: fingers.map((actions, id) => ({
      type: 'pointer', id: `finger${id}`, parameters: {pointerType: 'touch'}, actions,
    }))});
  }

  async screenshot() {
    return Buffer.from(await this.#send('GET', '/screenshot'), 'base64');
  }
}
