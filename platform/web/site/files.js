import {offerRetry} from './cover.js';

/**
 * The response that the page itself asked for at `address` as it opened, taken once so that a retry asks
 * again, or else a new one.
 */
function take(asked, address, options) {
  const response = asked[address] ?? fetch(address, options);
  delete asked[address];
  return response;
}

async function fetchOk(asked, address, options) {
  const response = await take(asked, address, options);
  if (!response.ok) throw new Error(`${address}: ${response.status}`);
  return response;
}

/** Repeats `attempt` until it succeeds, asking the player after each failure. */
async function insist(attempt) {
  for (;;) {
    try {
      return await attempt();
    } catch {
      await offerRetry();
    }
  }
}

/**
 * The files that files.json lists. Each is fetched once, and kept in its compressed form. A file needed now is
 * fetched at once; the others wait in a lane, one at a time and only while none is needed, those about to be
 * needed ahead of the rest of the site. The lane opens once the first picture is up, so that nothing slows it.
 */
export class Files {
  #list;
  #asked;
  #blobs = new Map();
  #soon = [];
  #later = [];
  #laneOpen = false;
  #laneRunning = false;
  #neededUnderWay = 0;
  #onNoneNeeded = [];
  #onDrained = [];
  bytesWanted = 0;
  bytesArrived = 0;

  /** `asked` holds the responses, by address, that the page asked for as it opened: see index.html. */
  static async open(asked = {}) {
    const list = await insist(async () => (await fetchOk(asked, 'files.json', {cache: 'no-cache'})).json());
    return new Files(list, asked);
  }

  constructor(list, asked = {}) {
    this.#list = list;
    this.#asked = asked;
  }

  namesStartingWith(prefix) {
    return Object.keys(this.#list).filter(name => name.startsWith(prefix));
  }

  /** The pages of the game's first picture, which the site's builder lists. */
  firstPictureNames() {
    return Object.keys(this.#list).filter(name => this.#list[name].first);
  }

  /**
   * It changes with the file's content, so a cached copy of an older version of a listed file is never taken for
   * the new one. The page's own scripts are not listed: a host should serve them with a short cache lifetime.
   */
  addressOf(name) {
    return `./${name}?${this.#list[name].digest}`;
  }

  /**
   * A file that the game needs now, or with `needed` false one that it is about to need. One needed now waits
   * until it comes, asking the player to try again after each failure, unless it is `optional`, as a sound is:
   * then, as one about to be needed, it fails. A file that failed is fetched again when it is next asked for.
   */
  async get(name, {needed = true, optional = false} = {}) {
    if (!needed && !this.#blobs.has(name)) await this.#inLane(this.#soon, name);
    return needed && !optional ? insist(() => this.#blob(name, true)) : this.#blob(name, needed);
  }

  /** Fetches files ahead of need, after those about to be needed. A failure can wait until the file is needed. */
  prefetch(prefix, each = () => {}) {
    for (const name of this.namesStartingWith(prefix)) this.#inLane(this.#later, name).then(() => each(name), () => {});
  }

  openLane() {
    this.#laneOpen = true;
    this.#runLane();
  }

  /** Resolves once the lane is open and has nothing left to fetch. */
  drained() {
    return new Promise(resolve => {
      this.#onDrained.push(resolve);
      if (this.#laneOpen && !this.#laneRunning) this.#runLane();
    });
  }

  /** Settles once the file has come, or has failed, in its turn in the lane. */
  #inLane(queue, name) {
    return new Promise((resolve, reject) => {
      queue.push({name, resolve, reject});
      this.#runLane();
    });
  }

  async #runLane() {
    if (this.#laneRunning || !this.#laneOpen) return;
    this.#laneRunning = true;
    for (let next; (next = this.#soon.shift() ?? this.#later.shift());) {
      if (this.#neededUnderWay > 0) await new Promise(resolve => this.#onNoneNeeded.push(resolve));
      await this.#blob(next.name, false).then(next.resolve, next.reject);
    }
    this.#laneRunning = false;
    this.#onDrained.splice(0).forEach(resolve => resolve());
  }

  #blob(name, needed) {
    if (!this.#blobs.has(name)) {
      if (needed) ++this.#neededUnderWay;
      const download = this.#download(name).finally(() => {
        if (needed && --this.#neededUnderWay === 0) this.#onNoneNeeded.splice(0).forEach(resolve => resolve());
      });
      this.#blobs.set(name, download.catch(problem => {
        this.#blobs.delete(name);
        throw problem;
      }));
    }
    return this.#blobs.get(name);
  }

  async #download(name) {
    const {size} = this.#list[name];
    this.bytesWanted += size;
    const reader = (await fetchOk(this.#asked, this.addressOf(name))).body.getReader();
    const chunks = [];
    for (let chunk; !(chunk = await reader.read()).done;) {
      chunks.push(chunk.value);
      this.bytesArrived += chunk.value.length;
    }
    const blob = new Blob(chunks);
    if (blob.size !== size) throw new Error(`${name} is not the file that was listed`);
    return blob;
  }
}
