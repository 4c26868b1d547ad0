// Keeps every file of the site, so that once it has been opened the game starts and plays with no network.
//
// Each version of the site is a cache of its own, named by the digest of the whole site, and filled whole before
// the version may take over. It takes over only once no page of the version before is open, so a running game
// never has its files changed under it, and the next page opened after that is all of the new version.

// The site's builder writes here every file of the site but this one, with a digest of its content.
const site = {version: '', files: {}};

const scope = self.registration.scope;
const cachePrefix = `rumika ${scope} `;
const cacheName = cachePrefix + site.version;
/** Files fetched at once while the cache is filled: few, so that they do not crowd out what a page asks for. */
const fetchesAtOnce = 4;

/**
 * Every file is kept under its name and digest: the address by which the page asks for the files that files.json
 * lists, and by which a later version finds those that it shares with this one.
 */
const keyOf = name => new URL(`${name}?${site.files[name]}`, scope).href;

/**
 * Whether `bytes` are the content that this version lists for `name`. A page may differ, as hosts write into
 * pages, but it must ask for the files that it names by this version's digests: the page of a version copied over
 * this one while it was being kept would otherwise be kept with this version's files, and start with them.
 */
async function isListed(name, bytes) {
  if (name.endsWith('.html')) {
    const page = new TextDecoder().decode(bytes);
    const addresses = page.matchAll(/([\w./-]+)\?([0-9a-f]{10})(?![0-9a-f])/g);
    const asked = Array.from(addresses, ([, file, digest]) => [file.replace(/^\.\//, ''), digest])
      .filter(([file]) => file in site.files);
    return asked.some(([file]) => file === 'main.js') && asked.every(([file, digest]) => site.files[file] === digest);
  }
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-1', bytes));
  return Array.from(hash, byte => byte.toString(16).padStart(2, '0')).join('').startsWith(site.files[name]);
}

/**
 * The file as this version lists it: from a cache where an earlier version or attempt left it, else from the
 * browser's own cache, else from the network. Anything else would fail the install: a host that changed the site
 * meanwhile must not leave half of each version.
 */
async function fetchKept(name, priority = 'low') {
  const key = keyOf(name);
  const fetchAs = cache => () => fetch(key, {cache, priority});
  const attempts = [() => caches.match(key), fetchAs('default'), fetchAs('reload')];
  for (const attempt of attempts) {
    const response = await attempt();
    if (!response?.ok) continue;
    const bytes = await response.arrayBuffer();
    if (!(await isListed(name, bytes))) continue;
    // The browser need keep no copy of its own of what the worker answers from its cache: one kept under an
    // address that every version shares could reach a page of another version.
    const headers = {'content-type': response.headers.get('content-type') ?? '', 'cache-control': 'no-store'};
    return new Response(bytes, {headers});
  }
  throw new Error(`${name}: not the file of this version`);
}

/** Fills this version's cache. A failure fails the install, which the browser tries again at a later visit. */
async function fill() {
  const cache = await caches.open(cacheName);
  const names = Object.keys(site.files);
  const fetchEach = async () => {
    for (let name; (name = names.shift()) !== undefined;) {
      if (!(await cache.match(keyOf(name)))) await cache.put(keyOf(name), await fetchKept(name));
    }
  };
  await Promise.all(Array.from({length: fetchesAtOnce}, fetchEach));
}

/** The versions before this one, once it has taken over. */
async function dropOthers() {
  const names = await caches.keys();
  const others = names.filter(name => name.startsWith(cachePrefix) && name !== cacheName);
  await Promise.all(others.map(name => caches.delete(name)));
}

/**
 * The name of this version's file that `request` asks for, or null for what the network should answer: another
 * site's address, or a file by the digest of another version, asked for by a page of that version.
 */
function nameFor(request) {
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return null;
  const url = new URL(request.url);
  const name = decodeURIComponent(url.pathname.slice(new URL(scope).pathname.length)) || 'index.html';
  const digest = site.files[name];
  if (!digest) return null;
  // A page is asked for by the address that it was opened at, which may carry anything after its name: by the
  // browser, and by its own Try again, which fetches the page before it loads it again.
  const byAnyAddress = request.mode === 'navigate' || url.search === '' || name.endsWith('.html');
  return byAnyAddress || url.search === `?${digest}` ? name : null;
}

/**
 * From this version's cache. A file missing there, as when the browser has let the cache go and kept the worker,
 * is kept again once it has been fetched as this version lists it, so that the site plays with no network again
 * once the page has fetched its files; what cannot be had so, the network answers as it may.
 */
async function answer(name, request) {
  const cache = await caches.open(cacheName);
  const cached = await cache.match(keyOf(name));
  if (cached) return cached;
  const kept = await fetchKept(name, 'auto').catch(() => null);
  if (!kept) return fetch(request);
  await cache.put(keyOf(name), kept.clone());
  return kept;
}

self.addEventListener('install', event => event.waitUntil(fill()));
self.addEventListener('activate', event => event.waitUntil(dropOthers()));
self.addEventListener('fetch', event => {
  const name = nameFor(event.request);
  if (name) event.respondWith(answer(name, event.request));
});
