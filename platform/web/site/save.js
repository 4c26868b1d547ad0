// The save record: the text that the game reads as it starts and writes at each save. Local storage keeps it as it
// always has, and IndexedDB (durable.js) beside it where the browser has one; with each copy goes the number of
// the write that left it, so that the newer is taken at the start. Only one copy of the game, in one tab or
// window, holds the save: the one opened or brought to the front last, unless another has written a newer
// record since it last read or wrote one. Any other stands aside and writes nothing.

import {Durable} from './durable.js';

const key = 'rumika/save';
/** The number of the write that left the text at `key`, and a digest of that text. */
const stampKey = 'rumika/save-stamp';
/** The copy that holds the save. Its change tells every other copy, at once, to stand aside. */
const holderKey = 'rumika/save-holder';

/** Reading the property throws where the browser refuses local storage, and it is null where it is turned off. */
function local() {
  const storage = window.localStorage;
  if (!storage) throw new DOMException('Local storage is turned off', 'SecurityError');
  return storage;
}

/** FNV-1a, of the text's UTF-16 units. */
function digest(text) {
  let hash = 0x811c9dc5;
  for (let index = 0; index < text.length; ++index) hash = Math.imul(hash ^ text.charCodeAt(index), 0x01000193);
  return (hash >>> 0).toString(36);
}

/**
 * The record in local storage. A text that is not the one numbered beside it was written after that number by
 * a page that keeps none, an older version of the game, and so counts as the write after it; as does a record
 * from before there were numbers, after none.
 */
function readLocal() {
  const storage = local();
  const text = storage.getItem(key) ?? '';
  const [number, mark] = (storage.getItem(stampKey) ?? '').split(' ');
  const stamp = Number(number) || 0;
  return {text, stamp: !text || mark === digest(text) ? stamp : stamp + 1};
}

function writeLocal({text, stamp}) {
  local().setItem(key, text);
  local().setItem(stampKey, `${stamp} ${digest(text)}`);
}

const ignore = () => {};

export class Save {
  /** This page's own. Not from `crypto`, whose numbers a test may fix for the game's seed. */
  #id = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
  #durable;
  #text = '';
  #stamp = 0;
  /** 'holding'; 'asking' while it finds out whether another copy has taken the save; or 'elsewhere'. */
  #state = 'holding';
  /** Null; 'unreadable' where storage was refused at the start; or 'unwritable' since a save failed. */
  #problem = null;
  /** Local storage was refused at the start, so a record that it holds now was never read. */
  #unread = false;
  #watchers = {holding: ignore, problem: ignore};
  #touched = false;
  #askedToPersist = false;
  /**
   * The holder that local storage still names where this page could not write its own name there, full or
   * refused: an earlier visit's, most often. It is no sign that another copy has taken the save.
   */
  #named = null;

  /** Reads the newer of the two records and takes the save for this page. */
  static async open() {
    const save = new Save(await Durable.open());
    await save.#claim();
    save.#listen();
    return save;
  }

  constructor(durable) {
    this.#durable = durable;
  }

  /** Hears `holding(state)` and `problem(problem)` at once and at every change. */
  watch(watchers) {
    this.#watchers = watchers;
    watchers.holding(this.#state);
    watchers.problem(this.#problem);
  }

  read() {
    return this.#text;
  }

  /** A failure is said once, until a save goes through; the next save tries again. */
  write(text) {
    if (this.#state !== 'holding' || (text === this.#text && !this.#problem)) return;
    const record = {text, stamp: this.#stamp + 1};
    const locally = this.#writeLocal(record);
    if (locally === 'taken') return this.#enter('elsewhere');
    this.#text = text;
    this.#stamp = record.stamp;
    if (!this.#durable) return this.#report(locally === 'written');
    this.#durable.write(this.#id, record).then(durably => {
      if (durably === 'taken') this.#enter('elsewhere');
      else this.#report(locally === 'written' || durably === 'written');
    });
  }

  /** Keeps the record that was read under a name of its own, where it fits: its copy never holds up a save. */
  setAside() {
    try {
      const storage = local();
      let number = 1;
      while (storage.getItem(`${key}-damaged-${number}`) !== null) ++number;
      storage.setItem(`${key}-damaged-${number}`, this.#text);
    } catch (problem) {
      console.warn(`rumika: the damaged save could not be kept: ${problem.message}`);
    }
  }

  async #claim() {
    let stored = {text: '', stamp: 0};
    try {
      stored = readLocal();
    } catch {
      this.#unread = true;
    }
    let record = stored;
    try {
      record = (await this.#durable?.claim(this.#id, stored)) ?? stored;
    } catch (problem) {
      console.warn(`rumika: the save is kept in local storage alone: ${problem.message}`);
      this.#durable = null;
    }
    ({text: this.#text, stamp: this.#stamp} = record);
    if (this.#unread && !this.#text) this.#problem = 'unreadable';
    if (this.#unread) return;
    try {
      if (record !== stored) writeLocal(record);
    } catch {
      // Full: the record is in IndexedDB, and the next save tries local storage again.
    }
    this.#publish();
  }

  #listen() {
    addEventListener('storage', event => {
      if (event.key === holderKey && event.newValue !== this.#id && this.#state === 'holding') this.#standAside();
    });
    const onFront = () => document.hidden || this.#affirm();
    document.addEventListener('visibilitychange', onFront);
    addEventListener('pageshow', onFront);
    addEventListener('focus', onFront);
    addEventListener('pointerup', () => (this.#touched = true), true);
  }

  /**
   * Another copy says that it holds the save. Where two were opened together, IndexedDB knows which claimed it
   * last; that one says so again, and the other stands aside.
   */
  async #standAside() {
    this.#enter('asking');
    const holder = await this.#durable?.holder().catch(ignore);
    if (holder !== this.#id) return this.#enter('elsewhere');
    this.#enter('holding');
    this.#publish();
  }

  /**
   * Brought to the front, the page takes the save back, unless a newer record has been written meanwhile. It
   * stands or plays on while it asks, as it did: a write meanwhile is checked in IndexedDB in any case.
   */
  async #affirm() {
    if (this.#state === 'asking') return;
    let stored = null;
    try {
      stored = {...readLocal(), holder: local().getItem(holderKey)};
    } catch {
      // Refused: IndexedDB, if there is one, decides alone.
    }
    if (this.#state === 'holding' && stored?.holder === this.#id) return;
    let free = !(stored?.stamp > this.#stamp);
    if (free && this.#durable) free = await this.#durable.reclaim(this.#id, this.#stamp).catch(() => true);
    if (!free) return this.#enter('elsewhere');
    this.#enter('holding');
    this.#publish();
  }

  #publish() {
    try {
      local().setItem(holderKey, this.#id);
      this.#named = null;
    } catch {
      // Refused or full: the other copies learn it from IndexedDB when they next write.
      try {
        this.#named = local().getItem(holderKey);
      } catch {
        this.#named = null;
      }
    }
  }

  /** 'written'; 'taken' where another copy holds the save or has written a newer record; or 'failed'. */
  #writeLocal(record) {
    try {
      const storage = local();
      if (this.#unread) {
        if (storage.getItem(key)) return 'failed';
        this.#unread = false;
        storage.setItem(holderKey, this.#id);
      }
      const holder = storage.getItem(holderKey);
      const other = holder !== null && holder !== this.#id && holder !== this.#named;
      if (other || readLocal().stamp > this.#stamp) return 'taken';
      writeLocal(record);
      if (holder !== this.#id) this.#publish();
      return 'written';
    } catch {
      return 'failed';
    }
  }

  #report(saved) {
    if (!saved) {
      if (!this.#problem) this.#say('unwritable');
      return;
    }
    if (this.#problem) this.#say(null);
    if (this.#touched) this.#askToPersist();
  }

  /**
   * Browsers may delete a site's storage to make room, and Safari does after a week without a visit. Some
   * grant lasting storage silently, some ask the player, so it is asked after a save that followed a touch.
   */
  async #askToPersist() {
    if (this.#askedToPersist || !navigator.storage?.persist) return;
    this.#askedToPersist = true;
    if (!(await navigator.storage.persisted().catch(ignore))) await navigator.storage.persist().catch(ignore);
  }

  /** The watchers hear of it once the game's own work is done: a save is written from inside its tick. */
  #enter(state) {
    if (this.#state === state) return;
    this.#state = state;
    queueMicrotask(() => this.#watchers.holding(this.#state));
  }

  #say(problem) {
    this.#problem = problem;
    queueMicrotask(() => this.#watchers.problem(this.#problem));
  }
}
