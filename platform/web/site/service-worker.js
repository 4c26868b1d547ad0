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

/** Whether `bytes` are the content that this version lists for `name`. A page may differ: hosts write into pages. */
async function isListed(name, bytes) {
  if (name.endsWith('.html')) return true;
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-1', bytes));
  return Array.from(hash, byte => byte.toString(16).padStart(2, '0')).join('').startsWith(site.files[name]);
}

/**
 * The file as this version lists it: from a cache where an earlier version or attempt left it, else from the
 * browser's own cache, else from the network. Anything else would fail the install: a host that changed the site
 * meanwhile must not leave half of each version.
 */
async function fetchKept(name) {
  const key = keyOf(name);
  const fetchAs = cache => () => fetch(key, {cache, priority: 'low'});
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
 * The key of this version's file that `request` asks for, or null for what the network should answer: another
 * site's address, or a file by the digest of another version, asked for by a page of that version.
 */
function keyFor(request) {
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return null;
  const url = new URL(request.url);
  const name = decodeURIComponent(url.pathname.slice(new URL(scope).pathname.length)) || 'index.html';
  const digest = site.files[name];
  if (!digest) return null;
  const byAnyAddress = request.mode === 'navigate' || url.search === '';
  return byAnyAddress || url.search === `?${digest}` ? keyOf(name) : null;
}

async function answer(key, request) {
  const cached = await (await caches.open(cacheName)).match(key);
  return cached ?? fetch(request);
}

self.addEventListener('install', event => event.waitUntil(fill()));
self.addEventListener('activate', event => event.waitUntil(dropOthers()));
self.addEventListener('fetch', event => {
  const key = keyFor(event.request);
  if (key) event.respondWith(answer(key, event.request));
});
