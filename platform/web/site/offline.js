// Has the service worker keep the site for play with no network, and lets a new version take over at a start.

const workers = navigator.serviceWorker;
/** Long enough for a worker that has said yes to take over; past it, the page goes on with the version it has. */
const takeOverPatienceMs = 3000;

/**
 * As the page starts, before the game is built: a new version that has been fetched whole, and waits for the
 * pages of this one to close, takes over now if this page is the only one open, and the page is opened again
 * from it. Resolves true when that is under way. Any failure leaves the page on the version that it has.
 */
export async function takeNewVersion() {
  try {
    const waiting = (await workers?.getRegistration())?.waiting;
    if (!waiting) return false;
    const takenOver = new Promise(resolve => workers.addEventListener('controllerchange', resolve, {once: true}));
    const channel = new MessageChannel();
    const answer = new Promise(resolve => (channel.port1.onmessage = ({data}) => resolve(data)));
    waiting.postMessage('take over if alone', [channel.port2]);
    if (!(await Promise.race([answer, patience()]))) return false;
    await Promise.race([takenOver, patience()]);
    location.reload();
    return true;
  } catch {
    return false;
  }
}

const patience = () => new Promise(resolve => setTimeout(resolve, takeOverPatienceMs));

/**
 * Once the page has fetched what it fetches ahead, the worker keeps the whole site: at a first visit it fetches
 * it again, mostly from the browser's cache, so that nothing that the page wants waits behind it. A browser
 * that refuses, as in a private window, plays on from the network.
 */
export function keepSite(files) {
  files.drained().then(() => workers?.register('service-worker.js', {updateViaCache: 'none'})).catch(() => {});
}
