import {offerRetry} from './cover.js';

async function fetchOk(address, options) {
  const response = await fetch(address, options);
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

/** The files that files.json lists. Each is fetched once, and kept in its compressed form. */
export class Files {
  #list;
  #blobs = new Map();
  bytesWanted = 0;
  bytesArrived = 0;

  static async open() {
    return new Files(await insist(async () => (await fetchOk('files.json', {cache: 'no-cache'})).json()));
  }

  constructor(list) {
    this.#list = list;
  }

  namesStartingWith(prefix) {
    return Object.keys(this.#list).filter(name => name.startsWith(prefix));
  }

  /**
   * It changes with the file's content, so a cached copy of an older version of a listed file is never taken for
   * the new one. The page's own scripts are not listed: a host should serve them with a short cache lifetime.
   */
  addressOf(name) {
    return `./${name}?${this.#list[name].digest}`;
  }

  /** A file that the game needs now. */
  get(name) {
    return insist(() => this.#blob(name));
  }

  /** Fetches files one by one ahead of need. A failure can wait until the file is needed. */
  async prefetch(prefix, each = () => {}) {
    for (const name of this.namesStartingWith(prefix)) await this.#blob(name).then(() => each(name), () => {});
  }

  #blob(name) {
    if (!this.#blobs.has(name)) {
      this.#blobs.set(name, this.#download(name).catch(problem => {
        this.#blobs.delete(name);
        throw problem;
      }));
    }
    return this.#blobs.get(name);
  }

  async #download(name) {
    const {size} = this.#list[name];
    this.bytesWanted += size;
    const reader = (await fetchOk(this.addressOf(name))).body.getReader();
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
