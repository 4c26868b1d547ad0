// The save record's second home, in IndexedDB. Some browsers put a local storage write on the disc only seconds
// later, so a browser killed just after a win would lose it; a transaction here can be told not to complete
// before its data is on the disc. It also settles which copy of the game holds the save: its transactions on
// one store run one at a time across every tab, so a write that checks the holder cannot be overtaken.

const base = 'rumika';
const storeName = 'save';
/**
 * Some versions of Safari have left an open request unanswered; the game then keeps its save as before. A slow
 * answer is waited for well past a loaded phone's worst, since a record that only IndexedDB holds, as after a
 * browser killed before local storage reached the disc, would be lost to one given up on; the program is still
 * coming meanwhile, so the wait seldom holds the game up at all.
 */
const patienceMs = 10_000;

const noAnswer = () => new Promise((_, reject) => setTimeout(() => reject(new DOMException('No answer', 'TimeoutError')), patienceMs));

/** Resolves once the transaction has completed, to what `work` left in its answer, or rejects with why it was undone. */
function run(database, work) {
  return new Promise((resolve, reject) => {
    const transaction = database.transaction(storeName, 'readwrite', {durability: 'strict'});
    const store = transaction.objectStore(storeName);
    const answer = {};
    work(store, answer, () => undo(transaction));
    transaction.oncomplete = () => resolve(answer);
    transaction.onabort = () => reject(transaction.error ?? new DOMException('Undone', 'AbortError'));
  });
}

/**
 * Runs `then(value)` once the stored `key` has been read. What it throws, as a put into a transaction already
 * undone does, undoes the transaction rather than reaching the page as a crash.
 */
function get(store, key, then) {
  store.get(key).onsuccess = ({target}) => {
    try {
      then(target.result);
    } catch {
      undo(store.transaction);
    }
  };
}

function undo(transaction) {
  try {
    transaction.abort();
  } catch {
    // Undone already.
  }
}

export class Durable {
  #database;

  /** Null where the browser has no IndexedDB, refuses it, or does not answer in time. */
  static async open() {
    let request = null;
    try {
      request = indexedDB.open(base, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(storeName);
      const database = await new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
        noAnswer().catch(reject);
      });
      return new Durable(database);
    } catch (problem) {
      request?.addEventListener('success', () => request.result.close());
      console.warn(`rumika: the save is kept in local storage alone: ${problem.message}`);
      return null;
    }
  }

  constructor(database) {
    this.#database = database;
    // A later version of the site may need the base changed, and must not wait for this page to close.
    database.onversionchange = () => database.close();
  }

  /**
   * Makes `holder` the copy that holds the save, and resolves to the stored record or to `local`, whichever is
   * newer, keeping `local` here when it is. Rejects where the base refuses, and where it does not answer: the
   * game waits for this before it starts.
   */
  async claim(holder, local) {
    const claimed = run(this.#database, (store, answer) => get(store, 'record', stored => {
      answer.record = stored && stored.stamp >= local.stamp ? stored : local;
      if (answer.record !== stored && local.text) store.put(local, 'record');
      store.put(holder, 'holder');
    }));
    const {record} = await Promise.race([claimed, noAnswer()]);
    return record;
  }

  /**
   * Gives the save back to `holder` unless another copy has written a record newer than `stamp`: resolves to
   * whether it did. Rejects where the base refuses.
   */
  async reclaim(holder, stamp) {
    const {taken} = await run(this.#database, (store, answer) => get(store, 'holder', current => {
      if (current === holder) return;
      get(store, 'record', stored => {
        answer.taken = stored?.stamp > stamp;
        if (!answer.taken) store.put(holder, 'holder');
      });
    }));
    return !taken;
  }

  /** Resolves to the copy that holds the save. */
  async holder() {
    const {holder} = await run(this.#database, (store, answer) => get(store, 'holder', current => (answer.holder = current)));
    return holder;
  }

  /**
   * Writes `record` if `holder` still holds the save: resolves to 'written', to 'taken' where another copy
   * holds it, or to 'failed' where the base refuses, full or closed.
   */
  async write(holder, record) {
    let taken = false;
    try {
      await run(this.#database, (store, answer, abort) => get(store, 'holder', current => {
        taken = current !== holder;
        if (taken) abort();
        else store.put(record, 'record');
      }));
      return 'written';
    } catch {
      return taken ? 'taken' : 'failed';
    }
  }
}
