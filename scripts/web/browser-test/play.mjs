// Plays the web build in headless Chromium as a phone would: a 360x640 portrait screen at 1.5
// pixels per point with touch. Waits for the loader to finish, compares the picture with the
// native build's of the same moment, taps, reloads the page and checks that the saved progress
// came back. Prints the frame time and the bytes downloaded.
//
// usage: node play.mjs URL NATIVE_SCREENSHOT.png SECONDS OUTPUT_FOLDER
// (the native screenshot taken SECONDS after the game's first frame, on a 540x960 screen)
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { PNG } from "pngjs";

const [url, nativeShot, momentText, outFolder] = process.argv.slice(2);
const momentSeconds = Number(momentText);
if (!url || !nativeShot || !(momentSeconds > 0) || !outFolder) {
  console.error("usage: node play.mjs URL NATIVE_SCREENSHOT.png SECONDS OUTPUT_FOLDER");
  process.exit(2);
}
const StartUpLine = "Start-up finished";
const StartUpTimeoutMs = 120000;
// The picture may differ where something moves between the two runs; a page that draws
// nothing, the wrong size, without its fonts or in other colours differs far more.
const LeastIdenticalShare = 0.9;

function fail(message) {
  console.error("browser test: " + message);
  process.exitCode = 1;
  throw new Error(message);
}

function compare(webFile, nativeFile) {
  const web = PNG.sync.read(fs.readFileSync(webFile));
  const native = PNG.sync.read(fs.readFileSync(nativeFile));
  if (web.width !== native.width || web.height !== native.height) {
    fail(`the page drew ${web.width}x${web.height}, the native build ${native.width}x${native.height}`);
  }
  let identical = 0;
  const colours = new Set();
  for (let i = 0; i < web.data.length; i += 4) {
    const same = web.data[i] === native.data[i] && web.data[i + 1] === native.data[i + 1] &&
      web.data[i + 2] === native.data[i + 2];
    if (same) identical++;
    if (colours.size < 64) colours.add((web.data[i] << 16) | (web.data[i + 1] << 8) | web.data[i + 2]);
  }
  return { share: identical / (web.width * web.height), colours: colours.size };
}

async function savedFirstEnterTime(quiet) {
  return quiet(() => {
    let text = "";
    for (const name of ["/saves/prefs.db", "/saves/prefs.db-wal"]) {
      try {
        text += new TextDecoder("latin1").decode(FS.readFile(name));
      } catch (error) { /* absent */ }
    }
    const found = [...text.matchAll(/"_firstEnterTime":\{"_valueStr":"(\d+)"\}/g)];
    return found.length ? found[found.length - 1][1] : null;
  });
}

const browser = await puppeteer.launch({
  executablePath: process.env.HATCHVERSE_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  timeout: 120000,
  protocolTimeout: 300000,
  args: ["--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu", "--mute-audio",
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding"],
});
try {
  const page = await browser.newPage();
  await page.emulate({
    userAgent: "Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36",
    viewport: { width: 360, height: 640, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true },
  });
  const log = [];
  let downloaded = 0;
  page.on("console", (message) => log.push(message.text()));
  page.on("pageerror", (error) => log.push("page error: " + error.message));
  const client = await page.createCDPSession();
  await client.send("Network.enable");
  client.on("Network.loadingFinished", (event) => { downloaded += event.encodedDataLength; });

  // Scripts run in the page without counting as the player's gesture (puppeteer's evaluate
  // counts as one, which would let the sound start before any touch).
  const quiet = async (fn, ...args) => {
    const reply = await client.send("Runtime.evaluate", {
      expression: `(${fn.toString()})(...${JSON.stringify(args)})`,
      returnByValue: true, awaitPromise: true, userGesture: false,
    });
    if (reply.exceptionDetails) {
      throw new Error(reply.exceptionDetails.exception?.description || reply.exceptionDetails.text);
    }
    return reply.result.value;
  };
  const waitQuiet = async (fn, timeoutMs, ...args) => {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await quiet(fn, ...args).catch(() => false);
      if (value) return value;
      if (Date.now() > end) throw new Error(`not within ${timeoutMs / 1000} s`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  };
  const waitForStartUp = async (what) => {
    try {
      await waitQuiet((line) => window.hatchverseLog &&
        (window.hatchverseLog.some((l) => l.includes(line)) || window.hatchverseStopped),
      StartUpTimeoutMs, StartUpLine);
      if (await quiet(() => window.hatchverseStopped)) throw new Error("stopped");
    } catch (error) {
      fail(`${what}: no "${StartUpLine}" within ${StartUpTimeoutMs / 1000} s; the page said:\n  ${log.join("\n  ")}`);
    }
  };
  await page.evaluateOnNewDocument(() => {
    window.hatchverseLog = [];
    const keep = (original) => function (...parts) {
      const line = parts.join(" ");
      if (!window.hatchverseFirstFrameAt && line.includes("First frame drawn")) {
        window.hatchverseFirstFrameAt = performance.now();
      }
      window.hatchverseLog.push(line);
      return original.apply(this, parts);
    };
    console.log = keep(console.log);
    console.warn = keep(console.warn);
    console.error = keep(console.error);
    window.addEventListener("error", () => { window.hatchverseStopped = true; });
  });

  await page.goto(url, { waitUntil: "load" });
  await waitForStartUp("first start");
  const firstDownload = downloaded;
  // The moment of the native screenshot: as many seconds after the game's first frame.
  await waitQuiet((seconds) => window.hatchverseFirstFrameAt &&
    performance.now() - window.hatchverseFirstFrameAt >= seconds * 1000, 60000, momentSeconds);
  // The game's picture as it handed it to the page (the canvas's own pixels).
  const picture = await quiet(() => {
    const canvas = document.getElementById("canvas");
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    return { width: canvas.width, height: canvas.height, data: Array.from(pixels.data) };
  });
  const png = new PNG({ width: picture.width, height: picture.height });
  png.data = Buffer.from(picture.data);
  const webShot = path.join(outFolder, "web.png");
  fs.writeFileSync(webShot, PNG.sync.write(png));
  await page.screenshot({ path: path.join(outFolder, "page.png") });
  const likeness = compare(webShot, nativeShot);
  if (likeness.colours < 8) fail(`the page shows only ${likeness.colours} colours: it drew nothing`);
  if (likeness.share < LeastIdenticalShare) {
    fail(`only ${(likeness.share * 100).toFixed(1)}% of the pixels are those of the native build (see ${webShot})`);
  }

  // Frame time: how long each call of the game's frame takes, over two seconds.
  const frames = await quiet(() => new Promise((resolve) => {
    const loop = Browser.mainLoop;
    const original = loop.runIter;
    const costs = [];
    const intervals = [];
    let last = 0;
    loop.runIter = function (func) {
      const start = performance.now();
      if (last) intervals.push(start - last);
      last = start;
      original.call(this, func);
      costs.push(performance.now() - start);
    };
    setTimeout(() => {
      loop.runIter = original;
      const average = (list) => list.reduce((a, b) => a + b, 0) / Math.max(1, list.length);
      const sorted = [...costs].sort((a, b) => a - b);
      resolve({ count: costs.length, cost: average(costs), p95: sorted[Math.floor(sorted.length * 0.95)] || 0,
        interval: average(intervals) });
    }, 2000);
  }));
  // A tap reaches the game as the one pointer, and starts the sound the browser held back.
  const soundBeforeTouch = await quiet(() =>
    Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none");
  await page.touchscreen.tap(180, 400);
  await waitQuiet(() => Module.SDL2 && Module.SDL2.audioContext &&
    Module.SDL2.audioContext.state === "running", 30000).catch(() =>
    fail("the sound did not start on the first touch"));
  await waitQuiet(() => Module.hatchverseSaves && Module.hatchverseSaves.copies > 0 &&
    !Module.hatchverseSaves.copying, 60000).catch(() =>
    fail("no save reached the browser's storage"));
  const firstEnter = await savedFirstEnterTime(quiet);
  if (!firstEnter) fail("the saves folder holds no progress after the first start");

  await page.reload({ waitUntil: "load" });
  await waitForStartUp("after the reload");
  const afterReload = await savedFirstEnterTime(quiet);
  if (afterReload !== firstEnter) {
    fail(`the progress was not kept over the reload: first start at ${firstEnter}, after it ${afterReload}`);
  }
  const errors = log.filter((line) => /\[(error|critical)\]|page error|Aborted/.test(line) &&
    !/resolve|time service|no answer|HTTP status|Failed to load resource|net::/.test(line));
  if (errors.length) fail("the page reported errors:\n  " + errors.join("\n  "));

  console.log(`browser test: the loader finished, ${(likeness.share * 100).toFixed(2)}% of the pixels ` +
    `as the native build's, the sound runs after the first touch (${soundBeforeTouch} before it), the saved progress came back after a reload`);
  console.log(`browser test: ${frames.count} frames in 2 s, ${frames.cost.toFixed(2)} ms per frame ` +
    `(95th percentile ${frames.p95.toFixed(2)} ms), ${frames.interval.toFixed(2)} ms between frames; ` +
    `${firstDownload} bytes downloaded`);
} catch (error) {
  if (!process.exitCode) {
    console.error("browser test: " + error.message);
    process.exitCode = 1;
  }
} finally {
  await browser.close();
}
