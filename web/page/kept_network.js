// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The user's own network file, kept in this browser so that it is used
// across reloads and offline, and never sent anywhere. IndexedDB, because a
// page has it over plain http too, where the origin private file system is
// refused.
const kDatabase = 'vlan-tools';
const kStore = 'network';
const kKey = 'own';

function openDatabase() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(kDatabase, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(kStore);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// One request in a transaction of its own; resolves with its result once
// the transaction has committed.
async function inStore(mode, ask) {
  const database = await openDatabase();
  try {
    return await new Promise((resolve, reject) => {
      const transaction = database.transaction(kStore, mode);
      const request = ask(transaction.objectStore(kStore));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
  } finally {
    database.close();
  }
}

// {name, bytes}, or undefined when none is kept.
export const keptFile = () => inStore('readonly', (store) => store.get(kKey));
export const keepFile = (file) => inStore('readwrite', (store) => store.put({ name: file.name, bytes: file.bytes }, kKey));
export const forgetFile = () => inStore('readwrite', (store) => store.delete(kKey));
