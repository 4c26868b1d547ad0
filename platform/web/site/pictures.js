import {giveUp} from './cover.js';

/** Decodes pages of the atlas in the background, as the renderer asks for them. */
export class Pictures {
  #files;
  /** By file name; null while it is on its way. */
  #bitmaps = new Map();

  constructor(files) {
    this.#files = files;
  }

  request(file) {
    if (!this.#bitmaps.has(file)) this.#decode(file).catch(() => giveUp('file'));
  }

  /** Fills the bound texture, or returns false: ask again later. */
  upload(file, gl) {
    const bitmap = this.#bitmaps.get(file);
    if (!bitmap) return false;

    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
    bitmap.close();
    this.#bitmaps.delete(file);
    return true;
  }

  async #decode(file) {
    this.#bitmaps.set(file, null);
    const blob = new Blob([await this.#files.get(`art/${file}`)], {type: 'image/webp'});
    this.#bitmaps.set(file, await createImageBitmap(blob, {premultiplyAlpha: 'premultiply'}));
  }
}
