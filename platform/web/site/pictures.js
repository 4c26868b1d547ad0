import {decodePage} from './page_pixels.js';

/** The pixels to a game unit at which the baker draws the pages. */
const bakedPixelsPerUnit = 2;
/** Phones have cores to spare beside the game's own. */
const decoders = 2;

/** Has the pages of the atlas decoded beside the game, as the renderer asks for them, and sends them in strips. */
export class Pictures {
  #files;
  /** By file name: {width, height, pixels}, or null while it is on its way. */
  #pages = new Map();
  /** By file name, the part of its size that each page was last decoded at. */
  #decodedAt = new Map();
  /** Pages whose fetch ahead failed. They are fetched again once the picture needs them, and not before. */
  #failedAhead = new Set();
  /** The part of a page's width and height that the screen needs, in eighths from a half to the whole. */
  #scale = 1;
  /** Each with the pages that it has been given and not yet sent back. */
  #workers = [];
  #turn = 0;

  constructor(files) {
    this.#files = files;
    for (let count = typeof OffscreenCanvas === 'function' ? decoders : 0; count > 0; --count) {
      // Some browsers had a canvas in workers before they had workers written as modules; those never read
      // the option, and decode on the page instead.
      let asModule = false;
      const worker = new Worker(new URL('./page_pixels.js', import.meta.url), {
        get type() {
          asModule = true;
          return 'module';
        },
      });
      if (!asModule) {
        worker.terminate();
        break;
      }
      const decoder = {worker, inHand: new Set()};
      worker.onmessage = ({data: {file, ...page}}) => {
        decoder.inHand.delete(file);
        this.#pages.set(file, page);
      };
      worker.onerror = () => this.#lose(decoder);
      this.#workers.push(decoder);
    }
  }

  /**
   * Pages that are asked for from now on come with as many pixels as the screen shows of them. A screen of a
   * density of 1 takes a quarter of the pixels, so its pages decode, upload and stay for a quarter of the cost.
   */
  fitTo(pixelsPerUnit) {
    this.#scale = Math.min(1, Math.max(0.5, Math.ceil(pixelsPerUnit / bakedPixelsPerUnit * 8) / 8));
  }

  /** A page that is `needed` for the picture is fetched ahead of those that are only about to be. */
  request(file, needed) {
    if (this.#pages.has(file) || (!needed && this.#failedAhead.has(file))) return;
    this.#failedAhead.delete(file);
    this.#pages.set(file, null);
    this.#decodedAt.set(file, this.#scale);
    this.#decode(file, needed, this.#scale).catch(() => {
      this.#pages.delete(file);
      this.#failedAhead.add(file);
    });
  }

  /** Whether a page that was sent for a smaller view would now come with more pixels. */
  sharper(file) {
    return this.#decodedAt.get(file) < this.#scale;
  }

  /** The texture's width and height, or zeros while it is on its way. */
  measure(file) {
    const page = this.#pages.get(file);
    return page ? [page.width, page.height] : [0, 0];
  }

  /** Fills the bound texture from `row` on, with at least one row and about `bytes`, and returns the next row. */
  send(file, row, bytes, gl) {
    const {width, height, pixels} = this.#pages.get(file);
    const rows = Math.min(height - row, Math.max(1, Math.floor(bytes / (width * 4))));
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, row, width, rows, gl.RGBA, gl.UNSIGNED_BYTE, pixels, row * width * 4);
    if (row + rows === height) this.#pages.delete(file);
    return row + rows;
  }

  /** A page that is fetched ahead and fails is let go: the renderer asks for it again once it needs it. */
  async #decode(file, needed, scale) {
    const bytes = await (await this.#files.get(`art/${file}`, {needed})).arrayBuffer();
    if (this.#workers.length > 0) {
      const {worker, inHand} = this.#workers[this.#turn++ % this.#workers.length];
      inHand.add(file);
      return worker.postMessage({file, bytes, scale}, [bytes]);
    }
    const makeCanvas = (width, height) => Object.assign(document.createElement('canvas'), {width, height});
    this.#pages.set(file, await decodePage(bytes, scale, makeCanvas));
  }

  /**
   * A worker that could not start, as when its script could not be fetched, takes no more pages, and those that
   * it had are let go for the renderer to ask for again: the others, or the page itself, decode them.
   */
  #lose(decoder) {
    decoder.worker.terminate();
    this.#workers.splice(this.#workers.indexOf(decoder), 1);
    for (const file of decoder.inHand) this.#pages.delete(file);
  }
}
