// The page around the game: its arguments, one game per origin, the save folder kept in IndexedDB, the offline
// cache, and a canvas that takes every touch.
'use strict';

(function () {
  const kSaveDir = '/save';
  const kLockName = 'turnstone-game';
  const canvas = document.getElementById('canvas');
  const notice = document.getElementById('notice');

  // Marks a notice for the catalogues; say() shows it in the player's language.
  const pageText = (context, text) => text;

  // The language the player chose in the game's settings, kept beside the save in the folder IndexedDB holds, or
  // null when there is none (a first visit, storage refused).
  function chosenLanguage() {
    return new Promise((resolve) => {
      if (!window.indexedDB) return resolve(null);
      const open = indexedDB.open(kSaveDir);
      // No folder yet: none is made here, the game makes its own.
      open.onupgradeneeded = () => open.transaction.abort();
      open.onerror = () => resolve(null);
      open.onsuccess = () => {
        const db = open.result;
        try {
          const read = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(`${kSaveDir}/settings.json`);
          read.onsuccess = () => {
            try {
              resolve(JSON.parse(new TextDecoder().decode(read.result.contents)).language || null);
            } catch (error) {
              resolve(null);
            }
          };
          read.onerror = () => resolve(null);
        } catch (error) {
          resolve(null);
        }
        db.close();
      };
    });
  }

  // The page's notices in the first language of the player's choice, then the browser's, that the site has them in
  // (texts-CODE.json, from the game's catalogues); English speaks for itself and stands in for the rest.
  async function pageTexts() {
    const tags = [await chosenLanguage(), ...(navigator.languages || [navigator.language])];
    for (const tag of tags) {
      if (!tag) continue;
      const code = tag.toLowerCase().split(/[-_]/)[0];
      if (code === 'en') break;
      try {
        const response = await fetch(`texts-${code}.json`);
        if (response.ok) return await response.json();
      } catch (error) {
        break;  // offline and not cached: English
      }
    }
    return {};
  }

  let texts = null;
  async function say(text) {
    if (!texts) texts = pageTexts().catch(() => ({}));
    notice.textContent = (await texts)[text] || text;
    notice.hidden = false;
  }

  // Each ?arg= word is one word of the game's command line: ?arg=--seed&arg=7 gives --seed 7.
  function argumentsOf(search) {
    return new URLSearchParams(search).getAll('arg');
  }

  // Nothing of the browser's own answers to a finger: no scroll, zoom, pull to refresh, selection or long-press menu.
  function holdGestures() {
    const stop = (event) => event.preventDefault();
    document.addEventListener('touchmove', stop, { passive: false });
    document.addEventListener('gesturestart', stop);
    document.addEventListener('dblclick', stop);
    document.addEventListener('contextmenu', stop);
    document.addEventListener('selectstart', stop);
    document.addEventListener('wheel', (event) => { if (event.ctrlKey) event.preventDefault(); }, { passive: false });
  }

  // After the first frame: filling the cache downloads the app a second time, which the start need not wait behind.
  function registerOfflineCache() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    window.addEventListener('turnstone-first-frame', () => {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }, { once: true });
  }

  // The save folder lives in IndexedDB. A sync in flight is never overlapped: a save made meanwhile is carried by
  // one more sync when it ends.
  function makeStore() {
    const store = { state: 'unknown', syncing: false, again: false, failures: 0 };
    store.load = function (done) {
      FS.mkdir(kSaveDir);
      try {
        FS.mount(IDBFS, {}, kSaveDir);
      } catch (error) {
        store.state = 'refused';
        done();
        return;
      }
      FS.syncfs(true, (error) => {
        store.state = error ? 'refused' : 'kept';
        done();
      });
    };
    store.persist = function () {
      if (store.state !== 'kept') return;
      if (store.syncing) {
        store.again = true;
        return;
      }
      store.syncing = true;
      FS.syncfs(false, (error) => {
        store.syncing = false;
        if (error) {
          store.failures += 1;
          if (typeof Module._turnstone_storage_lost === 'function') Module._turnstone_storage_lost();
        }
        if (store.again) {
          store.again = false;
          store.persist();
        } else {
          window.dispatchEvent(new Event('turnstone-saved'));
        }
      });
    };
    return store;
  }

  // Browsers let a page play sound only after a gesture: the first tap starts it. A hidden tab is silent.
  function startAudioOnFirstTap() {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    const start = () => {
      if (!Module.turnstoneAudio) Module.turnstoneAudio = new AudioContext();
      if (!document.hidden) Module.turnstoneAudio.resume();
    };
    for (const type of ['pointerdown', 'touchstart', 'keydown']) {
      window.addEventListener(type, start, { once: true, capture: true });
    }
    document.addEventListener('visibilitychange', () => {
      const audio = Module.turnstoneAudio;
      if (!audio) return;
      if (document.hidden) audio.suspend(); else audio.resume();
    });
  }

  function startGame() {
    const store = makeStore();
    window.Module = {
      canvas: canvas,
      arguments: argumentsOf(location.search),
      turnstoneSaveDir: kSaveDir,
      turnstoneStore: store,
      // The game's "Less motion" starts on when the system asks for it, until the player chooses.
      turnstoneReducedMotion: window.matchMedia('(prefers-reduced-motion: reduce)').matches,
      preRun: [function () {
        addRunDependency('turnstone-save');
        store.load(() => removeRunDependency('turnstone-save'));
      }],
      turnstoneNotStarted: () => say(pageText('web page',
        'Turnstone could not start: its files did not load whole. Reload the page to try again.')),
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
    };
    startAudioOnFirstTap();
    // The game's wasm and data are asked for with its script, not once the script has run; a tab that does not
    // play (another holds the game) downloads none of them.
    for (const file of ['turnstone.wasm', 'turnstone.data']) {
      const hint = document.createElement('link');
      hint.rel = 'preload';
      hint.as = 'fetch';
      hint.crossOrigin = 'anonymous';
      hint.href = file;
      document.head.appendChild(hint);
    }
    const script = document.createElement('script');
    script.src = 'turnstone.js';
    script.async = true;
    script.onerror = () => say(pageText('web page',
      'Turnstone could not be loaded. Check the connection and reload the page.'));
    document.body.appendChild(script);
  }

  // The web form of one game per save folder: the tab that holds the lock plays, any other says so. A reload
  // may come up before the page it replaces has let go, so the lock is asked for a few times before refusing.
  function startAlone(triesLeft) {
    if (!navigator.locks) {
      startGame();
      return;
    }
    navigator.locks.request(kLockName, { ifAvailable: true }, (lock) => {
      if (lock) {
        startGame();
        // Held for as long as the page lives.
        return new Promise(() => {});
      }
      if (triesLeft > 0) {
        setTimeout(() => startAlone(triesLeft - 1), 250);
      } else {
        say(pageText('web page',
          'Turnstone is already open in another tab or window. Play it there, or close it and reload this page.'))
          .then(() => { window.turnstoneRefused = true; });
      }
      return undefined;
    });
  }

  holdGestures();
  registerOfflineCache();
  startAlone(3);
})();
