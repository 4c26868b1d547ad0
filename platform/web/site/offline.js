// Has the service worker keep the site for play with no network: see service-worker.js.

const workers = navigator.serviceWorker;

/**
 * Once the page has fetched what it fetches ahead, the worker keeps the whole site: at a first visit it fetches
 * it again, mostly from the browser's cache, so that nothing that the page wants waits behind it. A browser
 * that refuses, as in a private window, plays on from the network.
 */
export function keepSite(files) {
  files.drained().then(() => workers?.register('service-worker.js', {updateViaCache: 'none'})).catch(() => {});
}
