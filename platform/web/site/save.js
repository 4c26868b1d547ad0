const key = 'rumika/save';

/** The save record, in local storage. A browser replaces an item wholly or not at all. */
export class Save {
  #damaged = false;
  #failing = false;

  read() {
    return this.#attempt(() => localStorage.getItem(key)) ?? '';
  }

  write(text) {
    this.#attempt(() => {
      this.#keepDamaged();
      localStorage.setItem(key, text);
      this.#failing = false;
    });
  }

  /** Nothing is written over the stored record until a copy of it has been made. */
  setAside() {
    this.#damaged = true;
    this.#attempt(() => this.#keepDamaged());
  }

  #keepDamaged() {
    if (!this.#damaged) return;
    let number = 1;
    while (localStorage.getItem(`${key}-damaged-${number}`) !== null) ++number;
    localStorage.setItem(`${key}-damaged-${number}`, localStorage.getItem(key));
    this.#damaged = false;
  }

  /** Storage may be full or refused. The game goes on, and a run of failures is reported once. */
  #attempt(work) {
    try {
      return work();
    } catch (problem) {
      if (!this.#failing) console.warn(`rumika: cannot save: ${problem.message}`);
      this.#failing = true;
      return null;
    }
  }
}
