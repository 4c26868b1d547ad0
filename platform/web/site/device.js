function toPng(image) {
  const canvas = Object.assign(document.createElement('canvas'), {width: image.width, height: image.height});
  canvas.getContext('2d').putImageData(image, 0, 0);
  // Not toBlob: a share must follow its touch without waiting.
  const bytes = atob(canvas.toDataURL('image/png').split(',')[1]);
  return new File([Uint8Array.from(bytes, byte => byte.charCodeAt(0))], 'rumika.png', {type: 'image/png'});
}

function download(file) {
  const href = URL.createObjectURL(file);
  Object.assign(document.createElement('a'), {href, download: file.name}).click();
  setTimeout(() => URL.revokeObjectURL(href), 60_000);
}

/** A browser may refuse any of these, and the game does not depend on them. */
const ignore = () => {};

/** Without HTTPS a page has neither a share sheet nor `navigator.clipboard`, but it may still copy. */
function copy(text) {
  if (navigator.clipboard) return navigator.clipboard.writeText(text).catch(ignore);
  document.oncopy = event => {
    event.clipboardData.setData('text/plain', text);
    event.preventDefault();
  };
  document.execCommand('copy');
  document.oncopy = null;
}

export class Device {
  #finger;

  constructor(finger) {
    this.#finger = finger;
  }

  /** The lock is lost whenever the page is hidden, and some browsers grant it only after a touch. */
  keepAwake() {
    let lock = null;
    const request = async () => {
      if (!document.hidden && (!lock || lock.released)) lock = await navigator.wakeLock?.request('screen').catch(ignore);
    };
    request();
    for (const type of ['visibilitychange', 'pointerup']) document.addEventListener(type, request);
  }

  openLink(address) {
    this.#finger.afterLift(() => window.open(address, '_blank', 'noopener'));
  }

  /** Without a share sheet it downloads the picture, copies the text and calls `onSavedInstead`. */
  share(text, image, onSavedInstead) {
    const content = {text, files: [toPng(image)]};
    this.#finger.afterLift(async () => {
      if (navigator.canShare?.(content)) return navigator.share(content).catch(ignore);
      download(content.files[0]);
      await copy(text);
      onSavedInstead(true);
    });
  }
}
