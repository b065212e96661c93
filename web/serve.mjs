// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Serves the web edition's folder as files, on 127.0.0.1, with the types a
// browser needs (application/wasm above all) and the headers that keep the
// page to itself. A request it cannot make sense of gets 400, never stops it.
//
//   node web/serve.mjs FOLDER [--port N]      (in any order; N=0: any free port)
import { createReadStream, promises as fs, realpathSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

export const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// Every response's. The page loads only its own files: scripts, the
// WebAssembly module ('wasm-unsafe-eval' lets it be compiled, nothing else
// is evaluated), workers, styles, icons; no other page may frame it. The
// README's nginx and Apache examples send the same.
export const kSecurityHeaders = {
  'Content-Security-Policy': "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; worker-src 'self'; " +
    "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'",
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
};

// The file a request's path names inside root, or null when the path is no
// path at all (bad percent-encoding, a NUL byte).
function fileOf(root, url) {
  let wanted;
  try {
    wanted = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (wanted.includes('\0')) return null;
  // Normalised from the root, ".." stops there.
  return path.join(root, path.posix.normalize(`/${wanted}`));
}

function answer(response, status, text) {
  response.writeHead(status, { ...kSecurityHeaders, 'Content-Type': 'text/plain; charset=utf-8' });
  response.end(text);
}

async function respond(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.setHeader('Allow', 'GET, HEAD');
    answer(response, 405, 'only GET and HEAD');
    return;
  }
  let file = fileOf(root, request.url);
  if (file === null) {
    answer(response, 400, 'bad request');
    return;
  }
  let stat;
  try {
    stat = await fs.stat(file);
    if (stat.isDirectory()) {
      file = path.join(file, 'index.html');
      stat = await fs.stat(file);
    }
  } catch {
    stat = null;
  }
  if (!stat?.isFile()) {
    answer(response, 404, 'not found');
    return;
  }
  response.writeHead(200, {
    ...kSecurityHeaders,
    'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
    'Content-Length': stat.size,
    'Cache-Control': 'no-cache',
  });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  // A file that goes away while it is sent ends its response, not the server.
  createReadStream(file).on('error', () => response.destroy()).pipe(response);
}

// A server of folder; resolves once it listens, with its address.
export async function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = createServer((request, response) => {
    respond(root, request, response).catch(() => {
      if (response.headersSent) response.destroy(); else answer(response, 500, 'the file could not be read');
    });
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

const kUsage = 'usage: node web/serve.mjs FOLDER [--port N]';

// FOLDER and --port N (or --port=N) in any order.
export function commandLine(args) {
  const { values, positionals } = parseArgs({ args, options: { port: { type: 'string' } }, allowPositionals: true });
  const port = values.port === undefined ? 8080 : Number(values.port);
  if (positionals.length !== 1 || !/^\d+$/.test(values.port ?? '8080') || port > 65535) throw new Error(kUsage);
  return { folder: positionals[0], port };
}

// Run as a program, however its path was given (spaces, symlinks).
function runAsProgram() {
  try {
    return realpathSync(process.argv[1]) === fileURLToPath(import.meta.url);
  } catch {
    return false;
  }
}

if (runAsProgram()) {
  let options;
  try {
    options = commandLine(process.argv.slice(2));
  } catch (error) {
    console.error(error.message === kUsage ? kUsage : `${error.message}\n${kUsage}`);
    process.exit(2);
  }
  try {
    if (!(await fs.stat(options.folder)).isDirectory()) throw new Error('not a folder');
    const { url } = await serve(options.folder, options.port);
    console.log(`The web edition is served on ${url} (Ctrl+C stops it)`);
  } catch (error) {
    console.error(`serve.mjs: cannot serve ${options.folder} on port ${options.port}: ${error.message}`);
    process.exit(1);
  }
}
