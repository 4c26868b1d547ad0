/**
 * Decodes a page of the atlas into premultiplied RGBA rows, `scale` of its width and height. It runs in a worker
 * where the browser offers a canvas there, and otherwise on the page.
 */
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
