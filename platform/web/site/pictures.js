import {giveUp} from './cover.js';

/** The pixels to a game unit at which the baker draws the pages. */
const bakedPixelsPerUnit = 2;

/** Decodes pages of the atlas in the background, as the renderer asks for them. */
export class Pictures {
  #files;
  /** By file name; null while it is on its way. */
  #bitmaps = new Map();
  /** The part of a page's width and height that the screen needs, in quarters from a half to the whole. */
  #scale = 1;

  constructor(files) {
    this.#files = files;
  }

  /**
   * Pages that are asked for from now on come with as many pixels as the screen shows of them. A screen of a
   * density of 1 takes a quarter of the pixels, so its pages decode, upload and stay for a quarter of the cost.
   */
  fitTo(pixelsPerUnit) {
    this.#scale = Math.min(1, Math.max(0.5, Math.ceil(pixelsPerUnit / bakedPixelsPerUnit * 4) / 4));
  }

  request(file) {
    if (!this.#bitmaps.has(file)) this.#decode(file).catch(() => giveUp('file'));
  }

  /** Fills the bound texture and returns its bytes, or returns 0: ask again later. */
  upload(file, gl) {
    const bitmap = this.#bitmaps.get(file);
    if (!bitmap) return 0;

    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
    const bytes = bitmap.width * bitmap.height * 4;
    bitmap.close();
    this.#bitmaps.delete(file);
    return bytes;
  }

  async #decode(file) {
    this.#bitmaps.set(file, null);
    const scale = this.#scale;
    const blob = new Blob([await this.#files.get(`art/${file}`)], {type: 'image/webp'});
    let bitmap = await createImageBitmap(blob, {premultiplyAlpha: 'premultiply'});
    if (scale < 1) {
      const whole = bitmap;
      const [resizeWidth, resizeHeight] = [whole.width, whole.height].map(side => Math.ceil(side * scale));
      bitmap = await createImageBitmap(whole, {resizeWidth, resizeHeight, resizeQuality: 'high'});
      whole.close();
    }
    this.#bitmaps.set(file, bitmap);
  }
}
