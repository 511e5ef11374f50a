//! A weather client that is written once and built in two forms:
//!
//! ```sh
//! cargo run --example weather
//! cargo run --example weather --features is_sync
//! ```

use ambimode::{ambimode, async_impl, sync_impl};
use std::error::Error;

type Result<T> = std::result::Result<T, Box<dyn Error>>;

#[ambimode(AFIT)]
trait Transport {
    async fn get(&self, path: &str) -> Result<String>;
}

struct Client<T> {
    transport: T,
}

#[ambimode]
impl<T: Transport> Client<T> {
    async fn temperature(&self, city: &str) -> Result<f32> {
        let body = self.transport.get(&format!("/now/{city}")).await?;
        Ok(body.trim().parse()?)
    }

    async fn report(&self, cities: &[&str]) {
        for city in cities {
            match self.temperature(city).await {
                Ok(degrees) => println!("{city}: {degrees} °C"),
                Err(error) => println!("{city}: {error}"),
            }
        }
    }
}

/// Stands in for the network. A real library would have an `async_impl` over an async HTTP client
/// here, and a `sync_impl` over a blocking one.
struct Canned;

#[ambimode(AFIT)]
impl Transport for Canned {
    async fn get(&self, path: &str) -> Result<String> {
        match path {
            "/now/Oslo" => Ok("-3.5\n".into()),
            "/now/Lima" => Ok("24\n".into()),
            _ => Err("not found".into()),
        }
    }
}

const CLIENT: Client<Canned> = Client { transport: Canned };
const CITIES: &[&str] = &["Oslo", "Lima", "Atlantis"];

#[sync_impl]
fn main() {
    println!("form: blocking");
    CLIENT.report(CITIES);
}

#[async_impl]
fn main() {
    use std::future::Future;
    use std::task::{Context, Waker};

    println!("form: async");
    // Nothing here ever waits, so polling will do in place of a runtime.
    let mut report = std::pin::pin!(CLIENT.report(CITIES));
    let mut context = Context::from_waker(Waker::noop());
    while report.as_mut().poll(&mut context).is_pending() {}
}
