// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// web/serve.mjs: any request gets an answer and none stops it; the headers
// that keep the page to itself go with every answer, as they do from the
// README's nginx and Apache examples; it starts however it is called.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { kSecurityHeaders, serve } from '../serve.mjs';
import { kWebDir } from './browser.mjs';

const kServe = fileURLToPath(new URL('../serve.mjs', import.meta.url));
const folder = mkdtempSync(path.join(tmpdir(), 'web-serve-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// A request with its path sent exactly as written.
function get(url, rawPath, method = 'GET') {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(url);
    const sent = request({ hostname, port, path: rawPath, method }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    sent.on('error', reject);
    sent.end();
  });
}

describe('requests', () => {
  let served;
  before(async () => { served = await serve(kWebDir); });
  after(() => served.server.close());

  const kRequests = [
    { path: '/%', status: 400 },
    { path: '/%E0%A4%A', status: 400 },
    { path: '/index.html%00.png', status: 400 },
    { path: '/..%2f..%2f..%2fetc%2fpasswd', status: 404 },
    { path: '/../../../etc/passwd', status: 404 },
    { path: '/no-such-file.js', status: 404 },
    { path: '/icons', status: 404 },
    { path: '/', status: 200, type: 'text/html; charset=utf-8' },
    { path: '/index.html?v=2', status: 200, type: 'text/html; charset=utf-8' },
    { path: '/vlan-tools.wasm', status: 200, type: 'application/wasm' },
    { path: '/app.js', status: 200, type: 'text/javascript; charset=utf-8' },
    { path: '/index.html', method: 'POST', status: 405 },
  ];

  test('each gets its status and the page\'s headers, and none stops the server', async () => {
    for (const c of kRequests) {
      const answer = await get(served.url, c.path, c.method);
      const what = `${c.method ?? 'GET'} ${c.path}`;
      assert.equal(answer.status, c.status, what);
      if (c.type) assert.equal(answer.headers['content-type'], c.type, what);
      for (const [name, value] of Object.entries(kSecurityHeaders)) {
        assert.equal(answer.headers[name.toLowerCase()], value, `${what}: ${name}`);
      }
      // Written out here as well: no frames, and no type guessed.
      assert.match(answer.headers['content-security-policy'], /frame-ancestors 'none'/, what);
      assert.equal(answer.headers['x-content-type-options'], 'nosniff', what);
    }
    const page = await get(served.url, '/index.html');
    assert.ok(page.body.equals(readFileSync(path.join(kWebDir, 'index.html'))));
    assert.equal(page.headers['cache-control'], 'no-cache');
    assert.equal((await get(served.url, '/index.html', 'HEAD')).body.length, 0);
  });
});

// The program started as a user would, and the address it says it serves on.
function start(args) {
  const child = spawn(process.execPath, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  const said = new Promise((resolve) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(out);
      if (address) resolve(address[0]);
    });
    child.on('exit', (code) => resolve(`exited with ${code}`));
  });
  return { child, said };
}

describe('the command line', () => {
  // A copy of the server in a folder whose name has a space, reached through
  // a symlink too; the edition's folder behind a name with a space.
  const tools = path.join(folder, 'my tools');
  mkdirSync(tools);
  copyFileSync(kServe, path.join(tools, 'serve.mjs'));
  symlinkSync(path.join(tools, 'serve.mjs'), path.join(folder, 'linked-serve.mjs'));
  const site = path.join(folder, 'web site');
  symlinkSync(kWebDir, site);

  const kCalls = [
    { what: 'the folder, then the port', args: [path.join(tools, 'serve.mjs'), site, '--port', '0'] },
    { what: 'the port, then the folder', args: [path.join(tools, 'serve.mjs'), '--port', '0', site] },
    { what: '--port=N', args: [path.join(tools, 'serve.mjs'), `--port=0`, site] },
    { what: 'through a symlink', args: [path.join(folder, 'linked-serve.mjs'), site, '--port', '0'] },
  ];

  test('serves the edition whatever the order of its options and the path it is called by', async () => {
    for (const c of kCalls) {
      const { child, said } = start(c.args);
      const address = await said;
      assert.match(address, /^http:/, c.what);
      const page = await get(address, '/index.html');
      assert.equal(page.status, 200, c.what);
      assert.ok(page.body.equals(readFileSync(path.join(kWebDir, 'index.html'))), c.what);
      child.kill();
    }
  });

  const kWrongCalls = [
    { what: 'no folder', args: ['--port', '0'] },
    { what: 'a port that is no number', args: [kWebDir, '--port', 'x'] },
    { what: 'an unknown option', args: [kWebDir, '--prot', '0'] },
  ];

  test('says how it is called when called wrong', async () => {
    for (const c of kWrongCalls) {
      const child = spawn(process.execPath, [kServe, ...c.args], { stdio: ['ignore', 'pipe', 'pipe'] });
      let err = '';
      child.stderr.on('data', (chunk) => { err += chunk; });
      const code = await new Promise((resolve) => child.on('exit', resolve));
      assert.equal(code, 2, c.what);
      assert.match(err, /usage: node web\/serve\.mjs FOLDER \[--port N\]/, c.what);
    }
  });
});

describe('the README\'s web server examples', () => {
  const readme = readFileSync(fileURLToPath(new URL('../../README.md', import.meta.url)), 'utf8');
  const block = (language) => new RegExp(`\`\`\`${language}\\n([\\s\\S]*?)\`\`\``).exec(readme)[1];
  // What every file of the edition goes out with; the README's copy is the
  // one people paste into their servers.
  const kExpected = { ...kSecurityHeaders, 'Cache-Control': 'no-cache' };
  const kServers = [
    { server: 'nginx', header: /add_header\s+(\S+)\s+"([^"]*)"\s+always;/g },
    { server: 'apache', header: /Header\s+always\s+set\s+(\S+)\s+"([^"]*)"/g },
  ];

  test('send the same headers as serve.mjs', () => {
    for (const c of kServers) {
      const sent = Object.fromEntries([...block(c.server).matchAll(c.header)].map((m) => [m[1], m[2]]));
      assert.deepEqual(sent, kExpected, c.server);
    }
  });
});
