// Decodes the pages that pictures.js sends, beside the game rather than in its way.

import {decodePage} from './page_pixels.js';

onmessage = async ({data: {file, bytes, scale}}) => {
  const page = await decodePage(bytes, scale, (width, height) => new OffscreenCanvas(width, height));
  postMessage({file, ...page}, [page.pixels.buffer]);
};
