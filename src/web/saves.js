// The saves of the web build: each saved text under its key in the browser's IndexedDB
// (database "hatchverse", store "prefs"). The game hands over only the texts that changed
// (platform/web/BrowserPreferenceStore); they are written together at most once every two seconds
// (the income changes the game's text every second, and a phone's flash wears with each write),
// and at once when the game flushes (the page hidden, left or frozen, a progress reset).
//
// A page that is left may end before its last IndexedDB write completes, so a flush also keeps
// whatever is not yet known to be written in localStorage, which the page writes before it goes
// on. The next start lays that over what the database holds and writes it there.
//
// Saves of earlier builds (a copy of the game's SQLite folder in the IndexedDB database
// "/saves") are handed to the game once, as files under /saves, when the new store is empty; the
// game takes them over and the old database is deleted once their texts are written.
Module.hatchverseSaves = (function () {
  const DatabaseName = "hatchverse";
  const StoreName = "prefs";
  const UnsavedKey = "hatchverse.unsaved";
  const EarlierDatabase = "/saves";
  const EarlierFiles = ["/saves/prefs.db", "/saves/prefs.db-wal"];
  const WriteIntervalMs = 2000;

  const saves = {
    values: new Map(),  // what the browser held at start, for the game to read once
    pending: new Map(),  // changed since the last write began: key to text, or null if deleted
    writing: null,  // the changes of the write under way
    database: null,
    failure: "",  // why the last write failed, until the game takes it
    flushing: false,  // a flush asked that the next write not wait
    forgetEarlier: false,  // delete the earlier builds' database once everything is written
    timer: 0,
    lastWriteAt: -Infinity,
    // What the browser was asked to store, for the browser test.
    writes: 0,
    bytesWritten: 0,
    unsavedBytes: 0,
  };

  const failed = (what, error) => {
    saves.failure = what + ": " + (error && error.message ? error.message : String(error));
    console.error("Saves: " + saves.failure);
  };

  const textBytes = (changes) => {
    let bytes = 0;
    changes.forEach((value, key) => { bytes += key.length + (value === null ? 0 : value.length); });
    return bytes;
  };

  const notWritten = () => {
    const changes = new Map(saves.writing || []);
    saves.pending.forEach((value, key) => changes.set(key, value));
    return changes;
  };

  // localStorage holds exactly what is not yet written, or nothing.
  const keepUnsaved = () => {
    try {
      const changes = notWritten();
      if (changes.size === 0) {
        localStorage.removeItem(UnsavedKey);
        return;
      }
      const text = JSON.stringify([...changes]);
      localStorage.setItem(UnsavedKey, text);
      saves.unsavedBytes += text.length;
    } catch (error) {
      failed("the unsaved texts could not be kept in localStorage", error);
    }
  };
  const hasUnsaved = () => {
    try {
      return localStorage.getItem(UnsavedKey) !== null;
    } catch (error) {
      return false;
    }
  };

  const schedule = () => {
    if (saves.timer || saves.writing || saves.pending.size === 0) return;
    const wait = saves.flushing ? 0 :
      Math.max(0, saves.lastWriteAt + WriteIntervalMs - performance.now());
    saves.timer = setTimeout(write, wait);
  };

  function write() {
    clearTimeout(saves.timer);
    saves.timer = 0;
    if (saves.writing || saves.pending.size === 0) return;
    if (!saves.database) {
      failed("the browser's storage is not open", "IndexedDB is not available");
      return;
    }
    const batch = saves.pending;
    saves.pending = new Map();
    saves.writing = batch;
    saves.flushing = false;
    saves.lastWriteAt = performance.now();
    const undo = (error) => {
      // Kept under whatever changed since, so an older text never overwrites a newer one.
      batch.forEach((value, key) => { if (!saves.pending.has(key)) saves.pending.set(key, value); });
      saves.writing = null;
      failed("the saves could not be written to the browser's storage", error);
      schedule();
    };
    let transaction;
    try {
      transaction = saves.database.transaction(StoreName, "readwrite");
      const store = transaction.objectStore(StoreName);
      batch.forEach((value, key) => {
        if (value === null) store.delete(key);
        else store.put(value, key);
      });
    } catch (error) {
      undo(error);
      return;
    }
    transaction.oncomplete = () => {
      saves.writing = null;
      saves.writes++;
      saves.bytesWritten += textBytes(batch);
      if (hasUnsaved()) keepUnsaved();
      if (saves.pending.size === 0 && saves.forgetEarlier) {
        saves.forgetEarlier = false;
        indexedDB.deleteDatabase(EarlierDatabase);
      }
      schedule();
    };
    transaction.onabort = () => undo(transaction.error || "the write was aborted");
    if (transaction.commit) transaction.commit();
  }

  const request = (call) => new Promise((resolve, reject) => {
    const asked = call();
    asked.onsuccess = () => resolve(asked.result);
    asked.onerror = () => reject(asked.error);
  });

  const openDatabase = () => new Promise((resolve, reject) => {
    const opening = indexedDB.open(DatabaseName, 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore(StoreName);
    opening.onsuccess = () => resolve(opening.result);
    opening.onerror = () => reject(opening.error);
    opening.onblocked = () => reject(new Error("another page holds an older version open"));
  });

  // The earlier builds' files, when their database exists (it is not created when absent).
  const readEarlierFiles = () => new Promise((resolve) => {
    const opening = indexedDB.open(EarlierDatabase);
    opening.onupgradeneeded = () => opening.transaction.abort();
    opening.onerror = () => resolve([]);
    opening.onsuccess = () => {
      const database = opening.result;
      if (!database.objectStoreNames.contains("FILE_DATA")) {
        database.close();
        resolve([]);
        return;
      }
      const store = database.transaction("FILE_DATA", "readonly").objectStore("FILE_DATA");
      Promise.all(EarlierFiles.map((path) => request(() => store.get(path))
        .then((entry) => entry && entry.contents ? [path, entry.contents] : null)))
        .then((files) => {
          database.close();
          resolve(files.filter(Boolean));
        }, () => {
          database.close();
          resolve([]);
        });
    };
  });

  // Reads everything before the game starts; the game starts even when the browser keeps no
  // storage (each write then reports the failure).
  saves.load = async function () {
    try {
      saves.database = await openDatabase();
      const store = saves.database.transaction(StoreName, "readonly").objectStore(StoreName);
      const read = await Promise.all([request(() => store.getAllKeys()),
        request(() => store.getAll())]);
      read[0].forEach((key, index) => saves.values.set(String(key), read[1][index]));
    } catch (error) {
      failed("the saves could not be read from the browser's storage", error);
    }
    try {
      const unsaved = localStorage.getItem(UnsavedKey);
      if (unsaved !== null) {
        // The destructuring of for-of is left out: emscripten's minifier drops it.
        JSON.parse(unsaved).forEach((entry) => {
          if (entry[1] === null) saves.values.delete(entry[0]);
          else saves.values.set(entry[0], entry[1]);
          saves.pending.set(entry[0], entry[1]);
        });
        schedule();
      }
    } catch (error) {
      failed("the texts kept before the page was left could not be read", error);
    }
    if (saves.values.size === 0 && saves.database) {
      (await readEarlierFiles()).forEach((file) => FS.writeFile(file[0], file[1]));
    }
  };

  // Called by the game.
  saves.stage = function (key, value) {
    saves.pending.set(key, value);
    schedule();
  };
  saves.flush = function () {
    saves.flushing = true;
    write();
    keepUnsaved();
  };
  saves.takeFailure = function () {
    const failure = saves.failure;
    saves.failure = "";
    return failure;
  };
  saves.forgetEarlierSaves = function () {
    saves.forgetEarlier = true;
  };
  return saves;
})();
