// The chat relay of the client's chat tests: a Socket.IO server on
// loopback that sends each "message" text back to every client as "update"
// with "|{date}" appended, as the chat server does.
//
//   node relay.js [--port N] [--ping-interval MS] [--ping-timeout MS]
//
// Port 0 (the default) takes a free port. The first line on standard output
// is "listening PORT". It stops on SIGTERM, SIGINT or when standard input
// closes, so a test that dies leaves no relay behind. The line "close" on
// standard input starts the WebSocket closing handshake (status 1000) with
// every client; each connection's end prints "ws closed CODE", the code the
// client answered with (1006 when it dropped the connection instead).
'use strict';
const http = require('http');
const { Server } = require('socket.io');

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  if (at < 0 || at + 1 >= process.argv.length) return fallback;
  const value = Number(process.argv[at + 1]);
  return Number.isInteger(value) && value >= 0 ? value : fallback;
}

const port = option('--port', 0);
const pingInterval = option('--ping-interval', 25000);
const pingTimeout = option('--ping-timeout', 20000);

const server = http.createServer();
const io = new Server(server, { pingInterval, pingTimeout, transports: ['websocket'], serveClient: false });

function date() {
  return new Date().toISOString().replace('T', ' ').slice(0, 19);
}

io.on('connection', (socket) => {
  const ws = socket.conn.transport.socket;
  if (ws) ws.on('close', (code) => process.stdout.write(`ws closed ${code}\n`));
  socket.on('message', (text) => {
    if (typeof text !== 'string') return;
    io.emit('update', `${text}|${date()}`);
  });
});

function stop() {
  io.close();
  server.close();
  process.exit(0);
}
process.on('SIGTERM', stop);
process.on('SIGINT', stop);
process.stdin.on('end', stop);
let input = '';
process.stdin.on('data', (chunk) => {
  input += chunk;
  let end;
  while ((end = input.indexOf('\n')) >= 0) {
    const line = input.slice(0, end).trim();
    input = input.slice(end + 1);
    if (line !== 'close') continue;
    for (const socket of io.of('/').sockets.values()) {
      const ws = socket.conn.transport.socket;
      if (ws) ws.close(1000, 'bye');
    }
  }
});
process.stdin.resume();

server.listen(port, '127.0.0.1', () => {
  process.stdout.write(`listening ${server.address().port}\n`);
});
