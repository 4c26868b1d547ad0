// Decodes pages of the atlas, on the page or, where the browser offers a canvas there, in a worker of its own that
// pictures.js starts from this very file: a worker imports nothing, since a worker's own requests need not go
// through the site's service worker (WebKit's do not), and so would fail with no network.

/** Decodes a page of the atlas into premultiplied RGBA rows, `scale` of its width and height. */
export async function decodePage(bytes, scale, makeCanvas) {
  const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/webp'}), {premultiplyAlpha: 'none'});
  const [width, height] = [bitmap.width, bitmap.height].map(side => Math.ceil(side * scale));
  const context = makeCanvas(width, height).getContext('2d', {willReadFrequently: true});
  context.imageSmoothingQuality = 'high';
  context.drawImage(bitmap, 0, 0, width, height);
  bitmap.close();
  const pixels = context.getImageData(0, 0, width, height).data;
  for (let at = 0; at < pixels.length; at += 4) {
    const alpha = pixels[at + 3];
    if (alpha === 255) continue;
    // The array rounds to the nearest.
    pixels[at] = pixels[at] * alpha / 255;
    pixels[at + 1] = pixels[at + 1] * alpha / 255;
    pixels[at + 2] = pixels[at + 2] * alpha / 255;
  }
  return {width, height, pixels};
}

if (typeof window === 'undefined') {
  onmessage = async ({data: {file, bytes, scale}}) => {
    const page = await decodePage(bytes, scale, (width, height) => new OffscreenCanvas(width, height));
    postMessage({file, ...page}, [page.pixels.buffer]);
  };
}
